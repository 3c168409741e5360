// From a node key back to the open project or component it names.
#pragma once

#include <string>

#include "host/host.h"

namespace trevlin::tree {

// Silent leave: the open project whose project key is element 0 of key (without regard to case),
// or nothing.
Ref<host::VBProject> VBProjectGet(const Ref<host::VBE>& vbe, const std::string& key);

// Silent leave: the component that element 1 of the key names in that project, or nothing.
Ref<host::VBComponent> VBComponentGet(const Ref<host::VBE>& vbe,
                                      const std::string& strVBComponentNodeKey);

}  // namespace trevlin::tree
