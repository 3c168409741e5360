// The small known editor that the object-model contract runs on, and the backend of the
// simulated editor reached directly.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/host.h"
#include "sim/editor/editor.h"

namespace trevlin::testing {

// Two projects: Budget (active; a module with a declaration, a Sub and a Property Get, a class
// and a form) and Locked (locked for viewing).
inline constexpr std::string_view kContractModule =
    "Option Explicit\r\n"
    "Dim x As Long\r\n"
    "' Adds one\r\n"
    "Sub Add()\r\n"
    "  x = x + 1\r\n"
    "End Sub\r\n"
    "\r\n"
    "Property Get Total() As Long\r\n"
    "  Total = x\r\n"
    "End Property";

inline void OpenContractFixture(sim::Editor& editor) {
  Ref<sim::SimProject> budget = editor.NewProject("Budget", "C:\\Work\\Budget.xlsm", "Excel");
  editor.AddComponent(budget, host::vbext_ct_StdModule, "Module1", kContractModule);
  editor.AddComponent(budget, host::vbext_ct_ClassModule, "Class1", "Option Explicit");
  editor.AddComponent(budget, host::vbext_ct_MSForm, "UserForm1");
  editor.NewProject("Locked", "C:\\Work\\Locked.docm", "Word", true);
}

// The simulated editor itself: its host::VBE as the core receives it in the simulation.
class SimulatedEditorBackend {
 public:
  SimulatedEditorBackend() { OpenContractFixture(editor); }
  Ref<host::VBE> VBE() { return editor.VBE(); }
  // The user clicks a control of a bar, found by the captions down to it.
  void UserClick(std::string_view bar, std::initializer_list<std::string_view> captions) {
    editor.UserClick(editor.Control(bar, captions));
  }

  sim::Editor editor;
};

}  // namespace trevlin::testing
