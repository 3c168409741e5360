// The tool window's document: its controls, the tree of projects, folders, components and
// procedures, and the snapshot of what the tree shows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "addin/m_global.h"
#include "tree/cls_project.h"

namespace trevlin::tree {

class docTrevlin : public Object {
 public:
  static constexpr int32_t kTrackingInterval = 100;

  docTrevlin(std::shared_ptr<addin::mGlobal> global, Ref<host::DocumentSite> site);

  // The public interface.
  bool OnceOpened() const { return mlOpenCount > 0; }
  bool Initialized() const { return mfInitialized; }
  void Initialize(bool fForce = false);
  void VBComponentRemove(const std::string& strProjectName, const std::string& strComponentName);
  void VBComponentAdd(const Ref<host::VBComponent>& rVBComponent);
  void VBProjectRemove(const std::string& strVBProjectName);
  void VBProjectAdd(const Ref<host::VBProject>& rVBProject);
  // The component a node key names, or nothing.
  Ref<host::VBComponent> VBComponentGet(const std::string& strVBComponentNodeKey);

  // The controls.
  Ref<host::TreeView> tvProject;
  Ref<host::Toolbar> tbView;
  Ref<host::ImageList> ilIcons;
  Ref<host::Timer> Timer1;

  // The tree's Expand handler: lists a component node's procedures afresh.
  void tvProject_Expand(const Ref<host::Node>& Node);
  // Sets the toolbar for a node.
  void tvProject_NodeClick(const Ref<host::Node>& Node);
  // Moves the editor to the selected node.
  void tvProject_DblClick();
  void tvProject_KeyUp(int32_t KeyCode, int32_t Shift);

  // The tracking tick.
  void Timer1_Timer();

  // The tree's mouse events, which open the context menu.
  void tvProject_MouseDown(int32_t Button);
  void tvProject_MouseUp() {}
  void tvProject_Click();
  void tbView_ButtonClick(const Ref<host::ToolbarButton>& Button);

  // The context menu: the popup bar, its items and their command-bar event sinks.
  Ref<host::CommandBar> mnuPopUp;
  Ref<host::CommandBarControl> mnuViewObject, mnuViewCode, mnuProperties, mnuAdd, mnuImport,
      mnuExport, mnuRemove, mnuPrint, mnuHide, mnuAddModule, mnuAddClassModule, mnuAddUserForm;
  Ref<host::CommandBarEvents> mnuhViewObject, mnuhViewCode, mnuhProperties, mnuhRemove, mnuhImport,
      mnuhExport, mnuhPrint, mnuhHide, mnuhAddModule, mnuhAddClassModule, mnuhAddUserForm,
      mnuhAddForm, mnuhAddMDIForm, mnuhAddUserControl, mnuhAddPropertyPage, mnuhAddUserDocument;

  // The commands behind the menu items.
  void mnuhViewObject_Click();
  void mnuhViewCode_Click();
  void mnuhProperties_Click();
  void mnuhRemove_Click();
  void mnuhImport_Click();
  void mnuhExport_Click();
  void mnuhPrint_Click();
  void mnuhHide_Click();
  void mnuhAddModule_Click();
  void mnuhAddClassModule_Click();
  void mnuhAddUserForm_Click();
  void mnuhAddForm_Click();
  void mnuhAddMDIForm_Click();
  void mnuhAddUserControl_Click();
  void mnuhAddPropertyPage_Click();
  void mnuhAddUserDocument_Click();

  // The snapshot, for tests; nothing before the first build.
  const ProjectCollection* Projects() const { return mcolProjects.get(); }

 private:
  void CreateControls();
  void InstallEvents();

  // Document events.
  void UserDocument_Initialize();
  void UserDocument_Resize();
  void UserDocument_Show();
  void UserDocument_Hide();
  void UserDocument_Click();
  void UserDocument_MouseDown();

  // The context menu, built once the document is created and adjusted before each showing.
  void PopUpMenuCreate();
  void PopUpMenuConnect();
  void PopUpMenuCustomize(const Ref<host::Node>& rNode);

  // Commands.
  void VBComponentInsert(int32_t lID);
  void ProcCodeRemove(const Ref<host::Node>& rNode);
  void AddProcedure();

  // The full build and single projects.
  void ProjectToTreeView(const Ref<host::VBProject>& project);
  bool VBProjectsChanged();
  // The snapshot, or error 91 while there is none yet.
  ProjectCollection& Snapshot();
  Ref<host::Node> AddProjectNode(const Ref<host::VBProject>& project, const std::string& key);

  // Component folders.
  bool NodeVBComponentAdd(const Ref<host::VBProject>& rVBProject,
                          const Ref<host::VBComponent>& rVBComponent);
  bool NodeVBComponentAdd_2(const Ref<host::Node>& projectNode, const std::string& folderKey,
                            const std::string& folderText, const std::string& componentKey,
                            const Ref<host::VBComponent>& component, std::string componentImage);
  Ref<host::Node> FolderNodeAdd(const Ref<host::Node>& projectNode, const std::string& folderKey,
                                const std::string& folderText);
  void SortingOn(const Ref<host::VBProject>& project);
  std::string HostName();

  // Procedure nodes.
  Collection<std::string> ProcsGet(const Ref<host::VBComponent>& component);
  bool ProcsToNodes(const Ref<host::Node>& componentNode);
  void NodeAndProcsCorrespondence(const Ref<host::VBComponent>& component,
                                  const Ref<host::Node>& componentNode);

  // Tracking the caret.
  bool IsCodeWindow();
  std::string CurrentProcedure();

  // Change detection, and from node keys back to the editor's objects.
  void VBProjectsCorrespondence();
  void VBComponentsCorrespondence();
  Ref<host::VBProject> VBProjectGet(const std::string& key);

  // Navigation.
  void PositionSet(const Ref<host::Node>& node, bool fActivate);

  std::shared_ptr<addin::mGlobal> g_;
  Ref<host::DocumentSite> site_;

  bool mfInitialized = false;
  std::unique_ptr<ProjectCollection> mcolProjects;
  int32_t mlOpenCount = 0;
  bool mfRightButton = false;
  bool mfPrint = false;
};

}  // namespace trevlin::tree
