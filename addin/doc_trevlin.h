// The tool window's document: it owns the window's controls, the state they share and the
// collaborators that do the work, and wires the controls' events to them.
#pragma once

#include <memory>
#include <string>

#include "base/m_global.h"
#include "commands/context_menu.h"
#include "commands/context_menu_items.h"
#include "commands/explorer_commands.h"
#include "sync/change_detection.h"
#include "sync/navigation.h"
#include "sync/tracking.h"
#include "tree/component_folders.h"
#include "tree/explorer_state.h"
#include "tree/explorer_tree.h"
#include "tree/procedure_nodes.h"

namespace trevlin::addin {

class docTrevlin : public base::Explorer {
 public:
  docTrevlin(std::shared_ptr<base::mGlobal> global, Ref<host::DocumentSite> site);
  // Disconnects every event of its controls, so no handler outlives the document.
  ~docTrevlin() override;
  docTrevlin(const docTrevlin&) = delete;
  docTrevlin& operator=(const docTrevlin&) = delete;

  // A document is the host's object for its window: it has the identity of its site.
  const void* Identity() const override { return site_->Identity(); }

  // The public interface.
  bool OnceOpened() override { return mlOpenCount > 0; }
  bool Initialized() const { return state_.mfInitialized; }
  void Initialize(bool fForce = false) override { tree_.Initialize(fForce); }
  void VBComponentRemove(const std::string& strProjectName, const std::string& strComponentName) {
    folders_.VBComponentRemove(strProjectName, strComponentName);
  }
  void VBComponentAdd(const Ref<host::VBComponent>& rVBComponent) {
    folders_.VBComponentAdd(rVBComponent);
  }
  void VBProjectRemove(const std::string& strVBProjectName) {
    tree_.VBProjectRemove(strVBProjectName);
  }
  void VBProjectAdd(const Ref<host::VBProject>& rVBProject) { tree_.VBProjectAdd(rVBProject); }
  // The component a node key names, or nothing.
  Ref<host::VBComponent> VBComponentGet(const std::string& strVBComponentNodeKey) const;

  // The controls and the state the collaborators share.
  const tree::ExplorerState& state() const { return state_; }
  // The context menu's bar, items and sinks.
  const commands::ContextMenuItems& menu() const { return items_; }
  // The collaborators, for tests that drive one directly.
  commands::ExplorerCommands& commands() { return commands_; }
  commands::ContextMenu& contextMenu() { return contextMenu_; }
  sync::Navigation& navigation() { return navigation_; }
  sync::Tracking& tracking() { return tracking_; }
  // The snapshot, for tests; nothing before the first build.
  const tree::ProjectCollection* Projects() const { return state_.mcolProjects.get(); }

 private:
  void CreateControls();
  void InstallEvents();

  // The document's own events.
  void UserDocument_Initialize();
  void UserDocument_Resize();
  void UserDocument_Show();
  void UserDocument_Hide();

  std::shared_ptr<base::mGlobal> g_;
  Ref<host::DocumentSite> site_;
  int32_t mlOpenCount = 0;

  tree::ExplorerState state_;
  commands::ContextMenuItems items_;
  tree::ComponentFolders folders_;
  tree::ProcedureNodes procedures_;
  tree::ExplorerTree tree_;
  sync::Navigation navigation_;
  sync::ChangeDetection changes_;
  sync::Tracking tracking_;
  commands::ExplorerCommands commands_;
  commands::ContextMenu contextMenu_;
};

}  // namespace trevlin::addin
