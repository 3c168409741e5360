// The contract of host/'s object model, typed over backends: each backend gives a host::VBE on
// the fixture of object_model_fixture.h (and its simulated editor, to inject faults and play the
// user). Every implementation answers alike, member by member, errors (number, source and text)
// included: the simulated editor directly, and the same editor through COM and win/'s adapter.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/contract/object_model_fixture.h"

namespace trevlin::testing {

template <class Backend>
class ObjectModelContract : public ::testing::Test {};
TYPED_TEST_SUITE_P(ObjectModelContract);

namespace contract {

// What a member gave, or the error it raised.
inline std::string Outcome(const std::function<std::string()>& call) {
  try {
    return call();
  } catch (const RuntimeError& e) {
    return "error " + std::to_string(e.error().number) + " " + e.error().source + ": " +
           e.error().description;
  }
}

inline std::string Text(int32_t n) {
  return std::to_string(n);
}
inline std::string Text(bool b) {
  return b ? "True" : "False";
}
inline std::string Text(const std::string& s) {
  return s;
}
inline std::string Text(const host::Variant& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return "\"" + *s + "\"";
  if (const auto* b = std::get_if<bool>(&value)) return Text(*b);
  if (const auto* n = std::get_if<int64_t>(&value)) return std::to_string(*n);
  return std::holds_alternative<std::monostate>(value) ? "Empty" : "other";
}
template <class T>
std::string Text(const Ref<T>& object) {
  return object ? "object" : "Nothing";
}

inline Ref<host::VBProject> Budget(host::VBE& vbe) {
  return vbe.VBProjects()->Item(1);
}
inline Ref<host::VBComponent> Component(host::VBE& vbe, std::string_view name) {
  return Budget(vbe)->VBComponents()->Item(name);
}
inline Ref<host::CodeModule> Module1(host::VBE& vbe) {
  return Component(vbe, "Module1")->CodeModule();
}
inline Ref<host::CommandBarControl> NewButton(host::VBE& vbe) {
  return vbe.CommandBars()->Item("Add-Ins")->Controls()->Add(host::msoControlButton);
}

struct MemberCase {
  const char* name;
  std::function<std::string(host::VBE&)> call;
  const char* expected;
};

// One case per behaviour of a member; each runs on a fresh fixture.
inline const std::vector<MemberCase>& MemberCases() {
  using V = host::VBE&;
  static const std::vector<MemberCase> cases = {
      // Projects.
      {"VBProjects.Count", [](V v) { return Text(v.VBProjects()->Count()); }, "2"},
      {"VBProjects.Item out of range", [](V v) { return Text(v.VBProjects()->Item(3)); },
       "error 9 VBE: Subscript out of range"},
      {"VBProjects.Items",
       [](V v) {
         std::string names;
         for (auto& p : v.VBProjects()->Items()) names += p->Name() + ";";
         return names;
       },
       "Budget;Locked;"},
      {"ActiveVBProject", [](V v) { return v.ActiveVBProject()->Name(); }, "Budget"},
      {"SetActiveVBProject",
       [](V v) {
         v.SetActiveVBProject(v.VBProjects()->Item(2));
         return v.ActiveVBProject()->Name();
       },
       "Locked"},
      {"SetActiveVBProject Nothing",
       [](V v) {
         v.SetActiveVBProject(nullptr);
         return Text(v.ActiveVBProject());
       },
       "Nothing"},
      {"VBProject.FileName", [](V v) { return Budget(v)->FileName(); }, "C:\\Work\\Budget.xlsm"},
      {"VBProject.Protection",
       [](V v) {
         return Text(Budget(v)->Protection()) + Text(v.VBProjects()->Item(2)->Protection());
       },
       "01"},
      {"VBComponents of a locked project",
       [](V v) { return Text(v.VBProjects()->Item(2)->VBComponents()); },
       "error 50289 VBE: Can't perform operation since the project is protected"},
      {"References",
       [](V v) {
         auto references = Budget(v)->References();
         return Text(references->Count()) + " " + references->Item(2)->Name();
       },
       "4 Excel"},
      {"References.Item out of range", [](V v) { return Text(Budget(v)->References()->Item(5)); },
       "error 9 VBE: Subscript out of range"},
      // Components.
      {"VBComponents.Items",
       [](V v) {
         std::string list;
         for (auto& c : Budget(v)->VBComponents()->Items())
           list += c->Name() + ":" + Text(c->Type()) + ";";
         return list;
       },
       "Module1:1;Class1:2;UserForm1:3;"},
      {"VBComponents.Item by index and name",
       [](V v) {
         auto components = Budget(v)->VBComponents();
         return Text(components->Count()) + components->Item(2)->Name() +
                components->Item("userform1")->Name();
       },
       "3Class1UserForm1"},
      {"VBComponents.Item of no component",
       [](V v) { return Text(Budget(v)->VBComponents()->Item("Nope")); },
       "error 9 VBE: Subscript out of range"},
      {"VBComponents.Parent and Collection",
       [](V v) {
         return Budget(v)->VBComponents()->Parent()->Name() +
                Component(v, "Class1")->Collection()->Parent()->Name();
       },
       "BudgetBudget"},
      {"Properties.Item(Name).Value",
       [](V v) { return Text(Component(v, "Class1")->Properties()->Item("Name")->Value()); },
       "\"Class1\""},
      {"Properties.Item of no property",
       [](V v) { return Text(Component(v, "Class1")->Properties()->Item("Nope")); },
       "error 9 VBE: Class1 has no property Nope"},
      {"Designer",
       [](V v) {
         return Text(Component(v, "Module1")->Designer()) + " " +
                Text(Component(v, "UserForm1")->Designer());
       },
       "Nothing object"},
      {"DesignerWindow of a module",
       [](V v) { return Text(Component(v, "Module1")->DesignerWindow()); },
       "error 5 VBE: Module1 has no designer"},
      {"DesignerWindow of a form",
       [](V v) {
         auto window = Component(v, "UserForm1")->DesignerWindow();
         return window->Caption() + " " + Text(window->Type()) + " " + Text(window->Visible());
       },
       "UserForm1 (UserForm) 1 False"},
      // Code modules.
      {"CountOfLines and CountOfDeclarationLines",
       [](V v) {
         return Text(Module1(v)->CountOfLines()) + " " +
                Text(Module1(v)->CountOfDeclarationLines());
       },
       "10 2"},
      {"Lines", [](V v) { return Module1(v)->Lines(1, 2); }, "Option Explicit\r\nDim x As Long"},
      {"Lines out of range", [](V v) { return Module1(v)->Lines(11, 1); },
       "error 9 VBE: Line 11 is outside the module's lines 1 to 10"},
      {"ProcOfLine writes the kind",
       [](V v) {
         int32_t kind = 7;
         std::string text = Module1(v)->ProcOfLine(3, kind);
         text += Text(kind) + " ";
         text += Module1(v)->ProcOfLine(9, kind);
         return text + Text(kind);
       },
       "Add0 Total3"},
      {"ProcOfLine of a declaration",
       [](V v) {
         int32_t kind = 7;
         const std::string name = Module1(v)->ProcOfLine(2, kind);
         return "[" + name + "]" + Text(kind);
       },
       "[]0"},
      {"ProcOfLine out of range",
       [](V v) {
         int32_t kind = 0;
         return Module1(v)->ProcOfLine(0, kind);
       },
       "error 9 Trevlin: Subscript out of range"},
      {"ProcStartLine, ProcBodyLine, ProcCountLines",
       [](V v) {
         auto m = Module1(v);
         return Text(m->ProcStartLine("Add", host::vbext_pk_Proc)) +
                Text(m->ProcBodyLine("Add", host::vbext_pk_Proc)) +
                Text(m->ProcCountLines("Add", host::vbext_pk_Proc)) + " " +
                Text(m->ProcStartLine("Total", host::vbext_pk_Get));
       },
       "344 7"},
      {"ProcStartLine of a wrong kind",
       [](V v) { return Text(Module1(v)->ProcStartLine("Total", host::vbext_pk_Let)); },
       "error 35 Trevlin: Sub or Function not defined"},
      {"InsertLines, ReplaceLine, DeleteLines",
       [](V v) {
         auto m = Module1(v);
         m->InsertLines(3, "' one\r\n' two");
         m->ReplaceLine(1, "Option Private Module");
         m->DeleteLines(2, 1);
         return m->Lines(1, 3) + "|" + Text(m->CountOfLines());
       },
       "Option Private Module\r\n' one\r\n' two|11"},
      {"AddFromString",
       [](V v) {
         auto m = Component(v, "Class1")->CodeModule();
         m->AddFromString("Sub Hello()\r\nEnd Sub");
         return m->Lines(1, m->CountOfLines());
       },
       "Option Explicit\r\nSub Hello()\r\nEnd Sub"},
      {"InsertLines out of range",
       [](V v) {
         Module1(v)->InsertLines(99, "x");
         return std::string("inserted");
       },
       "error 9 VBE: Line 99 is outside the module's lines 1 to 11"},
      // Code panes and windows.
      {"CodePane selection",
       [](V v) {
         auto pane = Module1(v)->CodePane();
         pane->SetSelection({4, 2, 5, 3});
         const host::Selection s = pane->GetSelection();
         return Text(s.startLine) + "," + Text(s.startColumn) + "," + Text(s.endLine) + "," +
                Text(s.endColumn);
       },
       "4,2,5,3"},
      {"CodePane selection out of range",
       [](V v) {
         Module1(v)->CodePane()->SetSelection({40, 1, 40, 1});
         return std::string("set");
       },
       "error 5 VBE: The selection is outside the module's text"},
      {"CodePane.Window, CodeModule and CodeModule.Parent",
       [](V v) {
         auto pane = Module1(v)->CodePane();
         return pane->Window()->Caption() + " " + Text(pane->Window()->Type()) + " " +
                pane->CodeModule()->Parent()->Name();
       },
       "Module1 (Code) 0 Module1"},
      {"CodePane.Show activates",
       [](V v) {
         std::string before = Text(v.ActiveCodePane()) + Text(v.SelectedVBComponent());
         Module1(v)->CodePane()->Show();
         return before + " " + v.ActiveWindow()->Caption() + " " +
                v.ActiveCodePane()->CodeModule()->Parent()->Name() + " " +
                v.SelectedVBComponent()->Name();
       },
       "NothingNothing Module1 (Code) Module1 Module1"},
      {"Window.Visible and SetFocus",
       [](V v) {
         auto window = Module1(v)->CodePane()->Window();
         window->SetVisible(true);
         std::string shown = Text(window->Visible());
         window->SetVisible(false);
         shown += Text(window->Visible());
         window->SetFocus();
         return shown + Text(window->Visible()) + " " + v.ActiveWindow()->Caption();
       },
       "TrueFalseTrue Module1 (Code)"},
      {"CreateToolWindow of a ProgID nobody makes",
       [](V v) {
         Ref<Object> document;
         auto window = v.Windows()->CreateToolWindow(nullptr, "No.Such", "X", "{0}", document);
         return Text(window) + Text(document);
       },
       "error 429 VBE: ActiveX component can't create object: No.Such"},
      // Command bars.
      {"CommandBars.Item", [](V v) { return v.CommandBars()->Item("add-ins")->Name(); }, "Add-Ins"},
      {"CommandBars.Item of no bar", [](V v) { return Text(v.CommandBars()->Item("Nope")); },
       "error 5 VBE: No command bar named Nope"},
      {"CommandBars.Add",
       [](V v) {
         auto bar = v.CommandBars()->Add("Mine", host::msoBarPopup, std::nullopt, true);
         return bar->Name() + Text(bar->Controls()->Count());
       },
       "Mine0"},
      {"CommandBars.Add of a name there",
       [](V v) { return Text(v.CommandBars()->Add("Add-Ins", 1, false, true)); },
       "error 5 VBE: A command bar named Add-Ins exists"},
      {"FindControl",
       [](V v) {
         auto found = v.CommandBars()->FindControl(host::control_id::kInsertModule);
         return Text(found->Id()) + " " + Text(v.CommandBars()->FindControl(424242));
       },
       "3039 Nothing"},
      {"A new button's properties",
       [](V v) {
         auto button = NewButton(v);
         button->SetCaption("&Go");
         button->SetTag("tag");
         button->SetStyle(host::msoButtonIconAndCaption);
         button->SetBeginGroup(true);
         button->SetEnabled(false);
         button->SetVisible(false);
         return Text(button->Id()) + Text(button->Type()) + button->Caption() + button->Tag() +
                Text(button->Style()) + Text(button->BeginGroup()) + Text(button->Enabled()) +
                Text(button->Visible());
       },
       "11&Gotag3TrueFalseFalse"},
      {"CommandBarControls.Item by caption and index",
       [](V v) {
         NewButton(v)->SetCaption("First");
         NewButton(v)->SetCaption("Second");
         auto controls = v.CommandBars()->Item("Add-Ins")->Controls();
         return Text(controls->Count()) + controls->Item(2)->Caption() +
                Text(controls->Item("First")->Id());
       },
       "2Second1"},
      {"CommandBarControls.Item of no caption",
       [](V v) { return Text(v.CommandBars()->Item("Add-Ins")->Controls()->Item("Nope")); },
       "error 5 VBE: No control captioned Nope on Add-Ins"},
      {"Controls of a button", [](V v) { return Text(NewButton(v)->Controls()); },
       "error 438 VBE: Object doesn't support this property or method: CommandBarControl.Controls"},
      {"Execute runs the editor's command",
       [](V v) {
         v.CommandBars()->FindControl(host::control_id::kInsertModule)->Execute();
         return Text(Budget(v)->VBComponents()->Count());
       },
       "4"},
      {"A deleted control",
       [](V v) {
         auto button = NewButton(v);
         button->Delete();
         return button->Caption();
       },
       "error -2147467259 VBE: The object has been removed from the editor"},
      {"CopyFace of a button without a face",
       [](V v) {
         NewButton(v)->CopyFace();
         return std::string("copied");
       },
       "error -2147467259 VBE: The button has no face to copy"},
  };
  return cases;
}

}  // namespace contract

TYPED_TEST_P(ObjectModelContract, EveryMemberAnswersAsTheEditorDoes) {
  for (const contract::MemberCase& member : contract::MemberCases()) {
    TypeParam backend;
    Ref<host::VBE> vbe = backend.VBE();
    EXPECT_EQ(contract::Outcome([&] { return member.call(*vbe); }), member.expected) << member.name;
  }
}

TYPED_TEST_P(ObjectModelContract, OneObjectIsTheSameObjectHoweverReached) {
  TypeParam backend;
  Ref<host::VBE> vbe = backend.VBE();
  auto components = contract::Budget(*vbe)->VBComponents();
  EXPECT_TRUE(SameObject(vbe->ActiveVBProject(), vbe->VBProjects()->Item(1)));
  EXPECT_TRUE(SameObject(components->Item(1), components->Item("Module1")));
  EXPECT_TRUE(SameObject(components->Item(1)->CodeModule()->Parent(), components->Item(1)));
  EXPECT_FALSE(SameObject(components->Item(1), components->Item(2)));
  EXPECT_FALSE(SameObject(vbe->VBProjects()->Item(1), vbe->VBProjects()->Item(2)));
}

// A fault of the simulated editor crosses to the caller with its number, source and text.
TYPED_TEST_P(ObjectModelContract, AnInjectedFaultReachesTheCaller) {
  TypeParam backend;
  backend.editor.faults().Arm("CodeModule", "ProcOfLine", 91, 1, "Gone away", "Injected");
  Ref<host::CodeModule> module = contract::Module1(*backend.VBE());
  int32_t kind = 0;
  EXPECT_EQ(contract::Outcome([&] { return module->ProcOfLine(4, kind); }),
            "error 91 Injected: Gone away");
  EXPECT_EQ(contract::Outcome([&] { return module->ProcOfLine(4, kind); }), "Add");
  backend.editor.faults().Arm("Window", "Visible", 35601, 1);
  EXPECT_EQ(contract::Outcome([&] {
              module->CodePane()->Window()->SetVisible(true);
              return std::string("shown");
            }),
            "error 35601 Trevlin.Simulation: Element not found");
}

// Click handlers: the flags go in and out by reference, CancelDefault skips the editor's command,
// and the handler is disconnected when the last reference to its event object goes.
TYPED_TEST_P(ObjectModelContract, CommandBarEventsCarryTheClickAndItsFlags) {
  TypeParam backend;
  Ref<host::VBE> vbe = backend.VBE();
  Ref<host::CommandBarControl> insert =
      vbe->CommandBars()->FindControl(host::control_id::kInsertModule);
  std::vector<std::string> heard;
  Ref<host::CommandBarEvents> first = vbe->Events()->CommandBarEvents(insert);
  first->OnClick([&](const Ref<host::CommandBarControl>& control, bool& handled, bool& cancel) {
    heard.push_back("first " + contract::Text(handled) + " " +
                    contract::Text(SameObject(control, insert)));
    handled = true;
    cancel = true;
  });
  Ref<host::CommandBarEvents> second = vbe->Events()->CommandBarEvents(insert);
  second->OnClick([&](const Ref<host::CommandBarControl>&, bool& handled, bool& cancel) {
    heard.push_back("second " + contract::Text(handled) + contract::Text(cancel));
  });

  backend.UserClick("Menu Bar", {"Insert", "&Module"});
  EXPECT_EQ(heard, (std::vector<std::string>{"first False True", "second TrueTrue"}));
  EXPECT_EQ(contract::Budget(*vbe)->VBComponents()->Count(), 3) << "the command was cancelled";

  first = nullptr;
  heard.clear();
  backend.UserClick("Menu Bar", {"Insert", "&Module"});
  EXPECT_EQ(heard, (std::vector<std::string>{"second FalseFalse"}));
  EXPECT_EQ(contract::Budget(*vbe)->VBComponents()->Count(), 4);

  second->OnClick({});
  heard.clear();
  backend.UserClick("Menu Bar", {"Insert", "&Module"});
  EXPECT_TRUE(heard.empty());
}

REGISTER_TYPED_TEST_SUITE_P(ObjectModelContract, EveryMemberAnswersAsTheEditorDoes,
                            OneObjectIsTheSameObjectHoweverReached, AnInjectedFaultReachesTheCaller,
                            CommandBarEventsCarryTheClickAndItsFlags);

}  // namespace trevlin::testing
