// Finding the editor's Add-Ins menu and commands by Id, then by name.
#include "base/editor_controls.h"

#include "host/control_ids.h"

namespace trevlin::base {

namespace {

// Once per load for each thing not found: the report's key is the thing's own.
void ReportMissing(mGlobal& g, std::string_view procedure, std::string_view what) {
  if (!g.system) return;
  const Error error{err::kInvalidCall, std::string(kRuntimeSource),
                    "The editor has no " + std::string(what)};
  g.reports.Report(*g.system, error, 0, procedure, "missing " + std::string(what));
}

std::string PathText(std::string_view bar, std::initializer_list<std::string_view> captions) {
  std::string text(bar);
  for (std::string_view caption : captions) text += " > " + std::string(caption);
  return text;
}

}  // namespace

Ref<host::CommandBarControl> ControlOfPath(const Ref<host::VBE>& vbe, std::string_view bar,
                                           std::initializer_list<std::string_view> captions) {
  try {
    Ref<host::CommandBarControls> controls = vbe->CommandBars()->Item(bar)->Controls();
    Ref<host::CommandBarControl> control;
    for (std::string_view caption : captions) {
      if (control) controls = control->Controls();
      control = controls->Item(caption);
    }
    return control;
  } catch (const RuntimeError& e) {
    if (e.error().number == err::kInvalidCall) return nullptr;  // no bar or control by that name
    throw;
  }
}

Ref<host::CommandBarControls> AddInsControls(mGlobal& g, std::string_view procedure) {
  if (Ref<host::CommandBarControl> menu =
          g.gVBE->CommandBars()->FindControl(host::control_id::kAddInsMenu)) {
    return menu->Controls();
  }
  try {
    return g.gVBE->CommandBars()->Item("Add-Ins")->Controls();
  } catch (const RuntimeError& e) {
    if (e.error().number != err::kInvalidCall) throw;
  }
  ReportMissing(g, procedure, "Add-Ins menu (Id 30038, or a bar named Add-Ins)");
  return nullptr;
}

void ExecuteCommand(mGlobal& g, int32_t id, std::string_view bar,
                    std::initializer_list<std::string_view> captions) {
  Ref<host::CommandBarControl> control = g.gVBE->CommandBars()->FindControl(id);
  if (!control) control = ControlOfPath(g.gVBE, bar, captions);
  if (!control) {
    return ReportMissing(
        g, "ExecuteCommand",
        "command of Id " + std::to_string(id) + " (" + PathText(bar, captions) + ")");
  }
  control->Execute();
}

}  // namespace trevlin::base
