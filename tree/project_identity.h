// A project's identity in the tree: its key, its text, and whether it is a temporary project.
#pragma once

#include <string>

#include "host/vb_project.h"

namespace trevlin::tree {

// ProjectKey (tree/node_identity.h) of the name and file name; a property the host will not give
// counts as empty. Never raises.
std::string ProjectKeyGet(const Ref<host::VBProject>& project);

// Name, and " (" the file name's last "\" part ")" when there is a file name. Never raises.
std::string ProjectTextGet(const Ref<host::VBProject>& project);

// True when the file name ends in ".tmp", case ignored; false when it cannot be read.
bool IsTempProject(const Ref<host::VBProject>& project);

// Shown in the tree: not temporary and not locked. A failure to read Protection goes to the caller.
bool IsShownProject(const Ref<host::VBProject>& project);

}  // namespace trevlin::tree
