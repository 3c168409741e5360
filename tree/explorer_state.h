// What the tool window's collaborators share: the document's controls, the snapshot of what the
// tree shows, and the flags that pass between the build, tracking, navigation and commands. The
// document owns it; each collaborator holds a reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "tree/cls_project.h"

namespace trevlin::tree {

struct ExplorerState {
  // The tracking timer's interval while the window is shown and the tree built.
  static constexpr int32_t kTrackingInterval = 100;

  Ref<host::TreeView> tvProject;
  Ref<host::Toolbar> tbView;
  Ref<host::ImageList> ilIcons;
  Ref<host::Timer> Timer1;

  // Set once a full build has run to its end.
  bool mfInitialized = false;
  // The snapshot; nothing before the first build.
  std::unique_ptr<ProjectCollection> mcolProjects;
  // Set by the print command for the double-click it runs: a component's code pane is then shown
  // and activated.
  bool mfPrint = false;
  // Keys of nodes left half-made that could not be taken away at once; change detection removes
  // them, one a tick, before anything else.
  std::vector<std::string> halfMade;
  // The projects found by key (VBProjectGet), so that a lookup asks only the project it found
  // before, and scans the editor's projects again only when that one no longer has the key.
  std::vector<std::pair<std::string, Ref<host::VBProject>>> knownProjects;

  // The snapshot, or error 91 while there is none yet.
  ProjectCollection& Snapshot() {
    if (!mcolProjects) Raise(err::kObjectNotSet);
    return *mcolProjects;
  }
};

}  // namespace trevlin::tree
