// From a node key back to the open project or component it names.
#pragma once

#include <string>

#include "host/host.h"
#include "tree/explorer_state.h"

namespace trevlin::tree {

// Silent leave: the open project whose project key is the key's (without regard to case), or
// nothing. With known, the project found last for that key is asked first, and only when it no
// longer has the key are the editor's projects scanned (and known updated).
Ref<host::VBProject> VBProjectGet(const Ref<host::VBE>& vbe, const std::string& key,
                                  ExplorerState* known = nullptr);

// Silent leave: the component that the key names in that project, or nothing.
Ref<host::VBComponent> VBComponentGet(const Ref<host::VBE>& vbe,
                                      const std::string& strVBComponentNodeKey,
                                      ExplorerState* known = nullptr);

}  // namespace trevlin::tree
