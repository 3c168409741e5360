// The tree's context menu: built once as the editor's popup bar "TrevlinPopUp", adjusted to the
// selected node before each showing, opened by a right click.
#include "commands/context_menu.h"

#include <functional>
#include <optional>
#include <string>

#include "base/error_handling.h"
#include "commands/add_menu_command.h"
#include "commands/string_table.h"
#include "host/control_ids.h"
#include "runtime/text.h"
#include "tree/node_actions.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"

namespace trevlin::commands {

using base::ReportingScope;
using Remove = tree::NodeActions::Remove;
namespace control_id = host::control_id;

namespace {

constexpr std::string_view kPopUpName = "TrevlinPopUp";

// One statement of PopUpMenuCreate: a failure shows the procedure's own box (when the rules of
// the error reports let it), and the caller goes on with the next statement.
void CreateStatement(base::mGlobal& g, int32_t line, const std::function<void()>& statement) {
  try {
    statement();
  } catch (const RuntimeError& e) {
    const std::optional<Error> shown = g.reports.Admit("docTrevlin.PopUpMenuCreate", e.error());
    if (!shown) return;
    base::Try([&] {
      g.system->MsgBox("PopUpMenuCreate: " + shown->description + "\r\n" + std::to_string(line),
                       host::vbOKOnly, "");
    });
  }
}

}  // namespace

// A failure in statements 20 to 130 shows this procedure's own box, then the next statement runs.
// The items' faces travel through the clipboard: what the user had there is put back at the end.
void ContextMenu::PopUpMenuCreate() {
  base::mGlobal& g = g_;
  std::optional<host::ClipboardContents> clipboard;
  base::Try([&] { clipboard = g.system->ClipboardSave(); });
  auto at = [&](int32_t line, const std::function<void()>& statement) {
    CreateStatement(g, line, statement);
  };
  auto add = [&](int16_t caption, int32_t type, bool group,
                 const Ref<host::CommandBarControl>& parent, bool withCaption, int32_t face) {
    return AddMenuCommand(g, items_.mnuPopUp, caption, type, group, parent, withCaption, face);
  };
  constexpr int32_t button = host::msoControlButton;

  // A bar left by an earlier connection in this editor session is emptied and built again, so
  // its items reach this document's handlers.
  if (base::Try([&] { items_.mnuPopUp = g.gVBE->CommandBars()->Item(kPopUpName); })) {
    at(20, [&] {
      Ref<host::CommandBarControls> controls = items_.mnuPopUp->Controls();
      while (controls->Count() > 0) controls->Item(1)->Delete();
    });
  } else {
    at(20, [&] { g.gVBE->CommandBars()->Add(kPopUpName, host::msoBarPopup, std::nullopt, true); });
    at(30, [&] { items_.mnuPopUp = g.gVBE->CommandBars()->Item(kPopUpName); });
  }
  at(40, [&] {
    items_.mnuViewObject =
        add(kCaptionViewObject, button, false, nullptr, true, control_id::kViewObject);
  });
  at(50, [&] {
    items_.mnuViewCode = add(kCaptionViewCode, button, false, nullptr, true, control_id::kViewCode);
  });
  at(60, [&] {
    items_.mnuProperties =
        add(kCaptionProperties, button, true, nullptr, true, control_id::kProjectProperties);
  });
  at(70, [&] { items_.mnuAdd = add(kCaptionAdd, host::msoControlPopup, true, nullptr, false, 0); });
  at(80, [&] { items_.mnuImport = add(kCaptionImport, button, false, nullptr, false, 0); });
  at(90, [&] { items_.mnuExport = add(kCaptionExport, button, false, nullptr, false, 0); });
  at(90, [&] { items_.mnuRemove = add(kCaptionRemove, button, false, nullptr, false, 0); });
  at(100, [&] {
    items_.mnuPrint = add(kCaptionPrint, button, true, nullptr, true, control_id::kPrint);
  });
  at(110, [&] { items_.mnuHide = add(kCaptionHide, button, true, nullptr, false, 0); });
  at(120, [&] { items_.mnuAdd->SetCaption("I&nsert"); });
  at(120, [&] {
    items_.mnuAddModule =
        add(kCaptionModule, button, false, items_.mnuAdd, true, control_id::kInsertModule);
  });
  at(120, [&] {
    items_.mnuAddClassModule = add(kCaptionClassModule, button, false, items_.mnuAdd, true,
                                   control_id::kInsertClassModule);
  });
  at(120, [&] {
    items_.mnuAddUserForm =
        add(kCaptionUserForm, button, false, items_.mnuAdd, true, control_id::kInsertUserForm);
  });
  PopUpMenuConnect();
  if (clipboard) base::Try([&] { g.system->ClipboardRestore(*clipboard); });
}

// Statement 130: connects each item's event sink to its handler, in the items' order. Each
// connection is a statement of its own, so an item that failed leaves only its own sink empty.
void ContextMenu::PopUpMenuConnect() {
  auto connect = [&](Ref<host::CommandBarEvents>& sink, const Ref<host::CommandBarControl>& item,
                     void (ExplorerCommands::*handler)(), std::string_view procedure) {
    CreateStatement(g_, 130, [&] {
      sink = g_.gVBE->Events()->CommandBarEvents(item);
      base::mGlobal* g = &g_;
      ExplorerCommands* commands = &commands_;
      sink->OnClick(
          [g, commands, handler, procedure](const Ref<host::CommandBarControl>&, bool&, bool&) {
            base::HostEntry(*g, procedure, [commands, handler] { (commands->*handler)(); });
          });
    });
  };
  connect(items_.mnuhViewObject, items_.mnuViewObject, &ExplorerCommands::mnuhViewObject_Click,
          "docTrevlin.mnuhViewObject_Click");
  connect(items_.mnuhViewCode, items_.mnuViewCode, &ExplorerCommands::mnuhViewCode_Click,
          "docTrevlin.mnuhViewCode_Click");
  connect(items_.mnuhProperties, items_.mnuProperties, &ExplorerCommands::mnuhProperties_Click,
          "docTrevlin.mnuhProperties_Click");
  connect(items_.mnuhRemove, items_.mnuRemove, &ExplorerCommands::mnuhRemove_Click,
          "docTrevlin.mnuhRemove_Click");
  connect(items_.mnuhImport, items_.mnuImport, &ExplorerCommands::mnuhImport_Click,
          "docTrevlin.mnuhImport_Click");
  connect(items_.mnuhExport, items_.mnuExport, &ExplorerCommands::mnuhExport_Click,
          "docTrevlin.mnuhExport_Click");
  connect(items_.mnuhPrint, items_.mnuPrint, &ExplorerCommands::mnuhPrint_Click,
          "docTrevlin.mnuhPrint_Click");
  connect(items_.mnuhHide, items_.mnuHide, &ExplorerCommands::mnuhHide_Click,
          "docTrevlin.mnuhHide_Click");
  connect(items_.mnuhAddModule, items_.mnuAddModule, &ExplorerCommands::mnuhAddModule_Click,
          "docTrevlin.mnuhAddModule_Click");
  connect(items_.mnuhAddClassModule, items_.mnuAddClassModule,
          &ExplorerCommands::mnuhAddClassModule_Click, "docTrevlin.mnuhAddClassModule_Click");
  connect(items_.mnuhAddUserForm, items_.mnuAddUserForm, &ExplorerCommands::mnuhAddUserForm_Click,
          "docTrevlin.mnuhAddUserForm_Click");
}

// Reporting; goes on with the next statement.
void ContextMenu::PopUpMenuCustomize(const Ref<host::Node>& rNode) {
  ReportingScope proc(g_, "docTrevlin.PopUpMenuCustomize", ReportingScope::After::kGoOn);
  // A tag that cannot be read counts as the first case holding.
  std::string tag(tree::kTagProject);
  proc.At(30, [&] { tag = rNode->Tag(); });
  // The code items as the toolbar's buttons, from the same table.
  const tree::NodeActions& actions = tree::ActionsOf(tree::KindOfTag(tag));
  proc.At(10, [&] { items_.mnuViewObject->SetEnabled(tree::AllowsViewObject(actions, rNode)); });
  proc.At(20, [&] { items_.mnuViewCode->SetEnabled(actions.code); });

  if (tag == tree::kTagProject || tag == tree::kTagFolder) {
    Ref<host::VBProject> project;
    proc.At(40, [&] { project = tree::VBProjectGet(g_.gVBE, rNode->Key(), &state_); });
    proc.At(50, [&] { items_.mnuProperties->SetCaption(project->Name() + " Prop&erties..."); });
    proc.At(60, [&] { items_.mnuExport->SetEnabled(actions.exportItem); });
    proc.At(70, [&] { items_.mnuRemove->SetCaption("&Remove"); });
    proc.At(80, [&] { items_.mnuRemove->SetEnabled(actions.remove != Remove::kNone); });
  } else if (tag == tree::kTagComponent) {
    Ref<host::VBComponent> component;
    proc.At(90, [&] { items_.mnuExport->SetEnabled(actions.exportItem); });
    proc.At(92, [&] { component = tree::VBComponentGet(g_.gVBE, rNode->Key(), &state_); });
    proc.At(94, [&] { items_.mnuProperties->SetCaption(component->Name() + " Prop&erties"); });
    proc.At(100, [&] { items_.mnuRemove->SetCaption(ComponentRemoveCaption(component->Name())); });
    // A type that cannot be read counts as a host document: Remove ends up disabled.
    bool document = true;
    proc.At(130, [&] { document = component->Type() == host::vbext_ct_Document; });
    proc.At(130, [&] { items_.mnuRemove->SetEnabled(!document); });
  } else if (tag == tree::kTagProcedure) {
    Ref<host::VBComponent> component;
    proc.At(140, [&] { items_.mnuExport->SetEnabled(actions.exportItem); });
    proc.At(140, [&] { component = tree::VBComponentGet(g_.gVBE, rNode->Key(), &state_); });
    proc.At(140, [&] { items_.mnuProperties->SetCaption(component->Name() + " Prop&erties"); });
    proc.At(140, [&] { items_.mnuRemove->SetCaption("&Remove " + rNode->Text()); });
    proc.At(140, [&] { items_.mnuRemove->SetEnabled(actions.remove != Remove::kNone); });
  }
  proc.At(170, [&] { items_.mnuAddUserForm->SetVisible(!Like(g_.gstrHostName, "Access")); });
}

// Not handled: every press on the tree sets or clears the right-button flag.
void ContextMenu::tvProject_MouseDown(int32_t Button) {
  mfRightButton = (Button & host::vbRightButton) != 0;
}

// Not handled: a right click shows the menu for the selected node, which the tree has just made
// the node under the mouse.
void ContextMenu::tvProject_Click() {
  Ref<host::Node> selected = state_.tvProject->SelectedItem();
  if (!selected) return;
  const bool right = mfRightButton;
  mfRightButton = false;
  if (!right) return;
  PopUpMenuCustomize(selected);
  items_.mnuPopUp->ShowPopup();
}

}  // namespace trevlin::commands
