// Which folder and image a component gets, where a new folder goes, and single components.
#include "tree/component_folders.h"

#include "tree/half_made.h"

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_identity.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

#include <algorithm>
#include <array>

namespace trevlin::tree {

using base::SilentLeave;
using base::Try;

namespace {

// The image of a host document by its name: the first pattern that matches wins.
std::string_view DocumentImage(std::string_view name) {
  struct Rule {
    std::string_view pattern;
    std::string_view image;
  };
  static constexpr std::array<Rule, 5> kRules{{
      {"Report_*", "Report"},
      {"Sheet*", "Worksheet"},
      {"Chart*", "Chart"},
      {"ThisWorkbook", "Workbook"},
      {"ThisDocument", "WordDocument"},
  }};
  for (const Rule& rule : kRules) {
    if (Like(name, rule.pattern)) return rule.image;
  }
  return "Object";
}

bool IsHostFolder(std::string_view text) {
  return Like(text, "* Objects");
}

}  // namespace

// The host name as stored by the watcher, or read from the active project on the spot.
std::string ComponentFolders::HostName() {
  if (!g_.gstrHostName.empty()) return g_.gstrHostName;
  return g_.gVBE->ActiveVBProject()->References()->Item(2)->Name();
}

// Silent leave. True when it ran to its end, also for a type that gets no node.
bool ComponentFolders::NodeVBComponentAdd(const Ref<host::VBProject>& rVBProject,
                                          const Ref<host::VBComponent>& rVBComponent) {
  bool done = false;
  SilentLeave([&] {
    const std::string projectKey = ProjectKeyGet(rVBProject);
    Ref<host::Node> projectNode = state_.tvProject->Nodes()->Item(projectKey);
    const std::string componentKey = NodeIdentity::ComponentKeyOf(projectKey, rVBComponent->Name());
    std::string folder;
    std::string image;
    switch (rVBComponent->Type()) {
      case host::vbext_ct_StdModule:
        folder = kFolderModules;
        break;
      case host::vbext_ct_ClassModule:
        folder = kFolderClassModules;
        break;
      case host::vbext_ct_MSForm:
        folder = kFolderMSForms;
        image = "Object";
        break;
      case host::vbext_ct_VBForm:
        folder = kFolderForms;
        image = host::CBool(rVBComponent->Properties()->Item("MDIChild")->Value()) ? "MDIChildForm"
                                                                                   : "Forms";
        break;
      case host::vbext_ct_VBMDIForm:
        folder = kFolderForms;
        image = "MDIForm";
        break;
      case host::vbext_ct_PropPage:
        folder = kFolderPropertyPages;
        break;
      case host::vbext_ct_UserControl:
        folder = kFolderUserControls;
        break;
      case host::vbext_ct_DocObject:
        folder = kFolderUserDocuments;
        break;
      case host::vbext_ct_ActiveXDesigner:
        folder = kFolderDesigners;
        break;
      case host::vbext_ct_Document:
        folder = HostFolderText(HostName());
        image = DocumentImage(rVBComponent->Name());
        break;
      default:
        break;
    }
    done = folder.empty() ||
           NodeVBComponentAdd_2(projectNode, NodeIdentity::FolderKeyOf(projectKey, folder), folder,
                                componentKey, rVBComponent, image);
  });
  return done;
}

// Silent leave, but finding or creating the folder is silent continue. True when the component
// has its whole node: a node that could not be finished is taken away again.
bool ComponentFolders::NodeVBComponentAdd_2(const Ref<host::Node>& projectNode,
                                            const std::string& folderKey,
                                            const std::string& folderText,
                                            const std::string& componentKey,
                                            const Ref<host::VBComponent>& component,
                                            std::string componentImage) {
  if (componentImage.empty()) componentImage = folderText;
  // A folder left half-made takes no component until it is gone.
  if (std::find(state_.halfMade.begin(), state_.halfMade.end(), folderKey) !=
      state_.halfMade.end()) {
    return false;
  }
  Ref<host::Node> folderNode;
  if (!Try([&] { folderNode = state_.tvProject->Nodes()->Item(folderKey); })) {
    folderNode = FolderNodeAdd(projectNode, folderKey, folderText);
  }
  if (!folderNode) return false;
  bool added = false;
  const bool whole = SilentLeave([&] {
    folderNode->SetSorted(false);
    Ref<host::Node> node = state_.tvProject->Nodes()->Add(folderNode, host::tvwChild, componentKey,
                                                          component->Name(), componentImage);
    added = true;
    node->SetTag(kTagComponent);
    if (component->CodeModule()->CountOfLines() > 0) {
      state_.tvProject->Nodes()->Add(node, host::tvwChild,
                                     componentKey + std::string(kPlaceholderSuffix), kDeclaration,
                                     kImageCodeItem);
    }
  });
  if (!whole && added) RemoveHalfMade(state_, componentKey);
  return whole;
}

// Silent continue: each action is tried in turn. The folders keep a fixed order: the host's
// folder first, then MSForms, Modules and Class Modules, the others appended. A folder that
// could not be put in its place or given its open image or tag is taken away again: nothing.
Ref<host::Node> ComponentFolders::FolderNodeAdd(const Ref<host::Node>& projectNode,
                                                const std::string& folderKey,
                                                const std::string& folderText) {
  Ref<host::Nodes> nodes;
  Try([&] { nodes = state_.tvProject->Nodes(); });
  auto add = [&](const Ref<host::Node>& relative, int32_t relationship) {
    return nodes->Add(relative, relationship, folderKey, folderText, kImageFolderClosed);
  };
  auto last = [&] { return add(projectNode, host::tvwChild); };

  Ref<host::Node> folder;
  const bool positioned = Try([&] {
    if (projectNode->Children() == 0) {
      folder = last();
      return;
    }
    Ref<host::Node> first = projectNode->Child();
    const std::string firstText = first->Text();
    if (folderText == kFolderModules) {
      if (firstText == kFolderMSForms || firstText == kFolderClassModules) {
        folder = add(first, host::tvwPrevious);
      } else if (IsHostFolder(firstText)) {
        folder = add(first, host::tvwNext);
      } else {
        folder = last();
      }
    } else if (folderText == kFolderClassModules) {
      folder = add(first, host::tvwLast);
    } else if (folderText == kFolderMSForms) {
      if (firstText == kFolderClassModules) {
        folder = add(first, host::tvwPrevious);
      } else if (IsHostFolder(firstText) || firstText == kFolderModules) {
        folder = add(first, host::tvwNext);
      } else {
        folder = last();
      }
    } else if (IsHostFolder(folderText)) {
      folder = add(first, host::tvwFirst);
    } else {
      folder = last();
    }
  });
  if (!positioned) Try([&] { folder = last(); });
  if (!folder) return nullptr;
  const bool finished = positioned && Try([&] { folder->SetExpandedImage(kImageFolderOpen); }) &&
                        Try([&] { folder->SetTag(kTagFolder); });
  if (finished) return folder;
  RemoveHalfMade(state_, folderKey);
  return nullptr;
}

// Silent continue: sorts the components of every folder of the project. True when every folder
// was sorted.
bool ComponentFolders::SortingOn(const Ref<host::VBProject>& project) {
  Ref<host::Node> folder;
  if (!Try([&] { folder = state_.tvProject->Nodes()->Item(ProjectKeyGet(project))->Child(); })) {
    return false;
  }
  bool sorted = true;
  while (folder) {
    sorted = Try([&] { folder->SetSorted(true); }) && sorted;
    if (!Try([&] { folder = folder->Next(); })) return false;
  }
  return sorted;
}

// Silent leave. The name joins the snapshot once the component has its node (or is of a type
// that gets none), so a component that did not get one is tried again.
void ComponentFolders::VBComponentAdd(const Ref<host::VBComponent>& rVBComponent) {
  SilentLeave([&] {
    Ref<host::VBProject> project = rVBComponent->Collection()->Parent();
    const bool shown = NodeVBComponentAdd(project, rVBComponent);
    const bool sorted = SortingOn(project);
    clsProject& record = *state_.Snapshot().Item(ProjectKeyGet(project));
    if (!sorted) record.Incomplete = true;
    if (!shown) return;
    const std::string name = rVBComponent->Name();
    record.VBComponents.Add(name, name);
  });
}

// Silent leave. The folder stays even when its last component goes.
void ComponentFolders::VBComponentRemove(const std::string& strProjectName,
                                         const std::string& strComponentName) {
  SilentLeave([&] {
    Ref<host::Nodes> nodes = state_.tvProject->Nodes();
    nodes->Remove(
        nodes->Item(NodeIdentity::Component(strProjectName, strComponentName).Key())->Index());
    state_.Snapshot().Item(strProjectName)->VBComponents.Remove(strComponentName);
  });
}

}  // namespace trevlin::tree
