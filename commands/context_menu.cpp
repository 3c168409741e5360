// The tree's context menu: built once as the editor's popup bar "TrevlinPopUp", adjusted to the
// selected node before each showing, opened by a right click.
#include <functional>

#include "addin/error_handling.h"
#include "commands/add_menu_command.h"
#include "commands/string_table.h"
#include "host/control_ids.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"

namespace trevlin::tree {

using addin::ReportingScope;
namespace control_id = host::control_id;

namespace {

constexpr std::string_view kPopUpName = "TrevlinPopUp";

// One statement of PopUpMenuCreate: a failure shows the procedure's own box, and the caller
// goes on with the next statement.
void CreateStatement(addin::mGlobal& g, int32_t line, const std::function<void()>& statement) {
  try {
    statement();
  } catch (const RuntimeError& e) {
    addin::Try([&] {
      g.system->MsgBox("PopUpMenuCreate: " + e.error().description + "\r\n" + std::to_string(line),
                       host::vbOKOnly, "");
    });
  }
}

}  // namespace

// A failure in statements 20 to 130 shows this procedure's own box, then the next statement runs.
void docTrevlin::PopUpMenuCreate() {
  addin::mGlobal& g = *g_;
  auto at = [&](int32_t line, const std::function<void()>& statement) {
    CreateStatement(g, line, statement);
  };
  auto add = [&](int16_t caption, int32_t type, bool group,
                 const Ref<host::CommandBarControl>& parent, bool withCaption, int32_t face) {
    return commands::AddMenuCommand(g, mnuPopUp, caption, type, group, parent, withCaption, face);
  };
  using namespace commands;
  constexpr int32_t button = host::msoControlButton;

  // A bar left by an earlier connection in this editor session is emptied and built again, so
  // its items reach this document's handlers.
  if (addin::Try([&] { mnuPopUp = g.gVBE->CommandBars()->Item(kPopUpName); })) {
    at(20, [&] {
      Ref<host::CommandBarControls> controls = mnuPopUp->Controls();
      while (controls->Count() > 0) controls->Item(1)->Delete();
    });
  } else {
    at(20, [&] { g.gVBE->CommandBars()->Add(kPopUpName, host::msoBarPopup, std::nullopt, true); });
    at(30, [&] { mnuPopUp = g.gVBE->CommandBars()->Item(kPopUpName); });
  }
  at(40, [&] {
    mnuViewObject = add(kCaptionViewObject, button, false, nullptr, true, control_id::kViewObject);
  });
  at(50, [&] {
    mnuViewCode = add(kCaptionViewCode, button, false, nullptr, true, control_id::kViewCode);
  });
  at(60, [&] {
    mnuProperties =
        add(kCaptionProperties, button, true, nullptr, true, control_id::kProjectProperties);
  });
  at(70, [&] { mnuAdd = add(kCaptionAdd, host::msoControlPopup, true, nullptr, false, 0); });
  at(80, [&] { mnuImport = add(kCaptionImport, button, false, nullptr, false, 0); });
  at(90, [&] { mnuExport = add(kCaptionExport, button, false, nullptr, false, 0); });
  at(90, [&] { mnuRemove = add(kCaptionRemove, button, false, nullptr, false, 0); });
  at(100, [&] { mnuPrint = add(kCaptionPrint, button, true, nullptr, true, control_id::kPrint); });
  at(110, [&] { mnuHide = add(kCaptionHide, button, true, nullptr, false, 0); });
  at(120, [&] { mnuAdd->SetCaption("I&nsert"); });
  at(120, [&] {
    mnuAddModule = add(kCaptionModule, button, false, mnuAdd, true, control_id::kInsertModule);
  });
  at(120, [&] {
    mnuAddClassModule =
        add(kCaptionClassModule, button, false, mnuAdd, true, control_id::kInsertClassModule);
  });
  at(120, [&] {
    mnuAddUserForm =
        add(kCaptionUserForm, button, false, mnuAdd, true, control_id::kInsertUserForm);
  });
  PopUpMenuConnect();
}

// Statement 130: connects each item's event sink to its handler, in the items' order. Each
// connection is a statement of its own, so an item that failed leaves only its own sink empty.
void docTrevlin::PopUpMenuConnect() {
  auto connect = [&](Ref<host::CommandBarEvents>& sink, const Ref<host::CommandBarControl>& item,
                     void (docTrevlin::*handler)()) {
    CreateStatement(*g_, 130, [&] {
      sink = g_->gVBE->Events()->CommandBarEvents(item);
      sink->OnClick([this, handler](const Ref<host::CommandBarControl>&, bool&, bool&) {
        addin::HostEntry([this, handler] { (this->*handler)(); });
      });
    });
  };
  connect(mnuhViewObject, mnuViewObject, &docTrevlin::mnuhViewObject_Click);
  connect(mnuhViewCode, mnuViewCode, &docTrevlin::mnuhViewCode_Click);
  connect(mnuhProperties, mnuProperties, &docTrevlin::mnuhProperties_Click);
  connect(mnuhRemove, mnuRemove, &docTrevlin::mnuhRemove_Click);
  connect(mnuhImport, mnuImport, &docTrevlin::mnuhImport_Click);
  connect(mnuhExport, mnuExport, &docTrevlin::mnuhExport_Click);
  connect(mnuhPrint, mnuPrint, &docTrevlin::mnuhPrint_Click);
  connect(mnuhHide, mnuHide, &docTrevlin::mnuhHide_Click);
  connect(mnuhAddModule, mnuAddModule, &docTrevlin::mnuhAddModule_Click);
  connect(mnuhAddClassModule, mnuAddClassModule, &docTrevlin::mnuhAddClassModule_Click);
  connect(mnuhAddUserForm, mnuAddUserForm, &docTrevlin::mnuhAddUserForm_Click);
}

// Reporting; goes on with the next statement.
void docTrevlin::PopUpMenuCustomize(const Ref<host::Node>& rNode) {
  ReportingScope proc(*g_->system, "docTrevlin.PopUpMenuCustomize", ReportingScope::After::kGoOn);
  proc.At(10, [&] { mnuViewObject->SetEnabled(tbView->Buttons("View Object")->Enabled()); });
  proc.At(20, [&] { mnuViewCode->SetEnabled(tbView->Buttons("View Code")->Enabled()); });
  // A tag that cannot be read counts as the first case holding.
  std::string tag(kTagProject);
  proc.At(30, [&] { tag = rNode->Tag(); });

  if (tag == kTagProject || tag == kTagFolder) {
    Ref<host::VBProject> project;
    proc.At(40, [&] { project = VBProjectGet(rNode->Key()); });
    proc.At(50, [&] { mnuProperties->SetCaption(project->Name() + " Prop&erties..."); });
    proc.At(60, [&] { mnuExport->SetEnabled(false); });
    proc.At(70, [&] { mnuRemove->SetCaption("&Remove"); });
    proc.At(80, [&] { mnuRemove->SetEnabled(false); });
  } else if (tag == kTagComponent) {
    Ref<host::VBComponent> component;
    proc.At(90, [&] { mnuExport->SetEnabled(true); });
    proc.At(92, [&] { component = VBComponentGet(rNode->Key()); });
    proc.At(94, [&] { mnuProperties->SetCaption(component->Name() + " Prop&erties"); });
    proc.At(100, [&] { mnuRemove->SetCaption("&Remove " + component->Name() + "..."); });
    // A type that cannot be read counts as a host document: Remove ends up disabled.
    bool document = true;
    proc.At(130, [&] { document = component->Type() == host::vbext_ct_Document; });
    proc.At(130, [&] { mnuRemove->SetEnabled(!document); });
  } else if (tag == kTagProcedure) {
    Ref<host::VBComponent> component;
    proc.At(140, [&] { mnuExport->SetEnabled(true); });
    proc.At(140, [&] { component = VBComponentGet(rNode->Key()); });
    proc.At(140, [&] { mnuProperties->SetCaption(component->Name() + " Prop&erties"); });
    proc.At(140, [&] { mnuRemove->SetCaption("&Remove " + rNode->Text()); });
    proc.At(140, [&] { mnuRemove->SetEnabled(true); });
  }
  proc.At(170, [&] { mnuAddUserForm->SetVisible(!Like(g_->gstrHostName, "Access")); });
}

// Not handled: every press on the tree sets or clears the right-button flag.
void docTrevlin::tvProject_MouseDown(int32_t Button) {
  mfRightButton = (Button & host::vbRightButton) != 0;
}

// Not handled: a right click shows the menu for the selected node, not the node under the mouse.
void docTrevlin::tvProject_Click() {
  Ref<host::Node> selected = tvProject->SelectedItem();
  if (!selected) return;
  const bool right = mfRightButton;
  mfRightButton = false;
  if (!right) return;
  PopUpMenuCustomize(selected);
  mnuPopUp->ShowPopup();
}

}  // namespace trevlin::tree
