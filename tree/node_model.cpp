// The host folder's text.
#include "tree/node_model.h"

namespace trevlin::tree {

std::string HostFolderText(std::string_view hostName) {
  if (hostName == "Access") return "Microsoft Access Class Objects";
  return "Microsoft " + std::string(hostName) + " Objects";
}

}  // namespace trevlin::tree
