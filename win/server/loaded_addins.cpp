// The module's list of loaded add-ins, held weakly.
#include "win/server/loaded_addins.h"

#include <algorithm>
#include <vector>

namespace trevlin::win {

namespace {
// Per module: the editor's thread is the only one that connects and makes tool windows.
std::vector<std::weak_ptr<LoadedAddin>> gLoads;
}  // namespace

void AddLoadedAddin(const std::shared_ptr<LoadedAddin>& load) {
  std::erase_if(gLoads, [](const std::weak_ptr<LoadedAddin>& l) { return l.expired(); });
  gLoads.push_back(load);
}

std::shared_ptr<LoadedAddin> LastLoadedAddin() {
  for (auto it = gLoads.rbegin(); it != gLoads.rend(); ++it) {
    if (std::shared_ptr<LoadedAddin> load = it->lock()) return load;
  }
  return nullptr;
}

}  // namespace trevlin::win
