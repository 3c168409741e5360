// The editor's facts for the diagnostics report, asked through IDispatch.
#include "win/diagnostics/editor_facts.h"

#include <array>
#include <string>
#include <utility>

#include "host/control_ids.h"
#include "host/registration.h"
#include "win/com/utf16.h"
#include "win/server/registration.h"

namespace trevlin::win {

namespace {

namespace id = host::control_id;

// The members asked for by name, each with its type. One name on two types has two entries, as
// Item does for CommandBars and CommandBarControls.
constexpr Member kVersion{"VBE", L"Version"};
constexpr Member kCommandBars{"VBE", L"CommandBars"};
constexpr Member kEvents{"VBE", L"Events"};
constexpr Member kCommandBarEvents{"Events", L"CommandBarEvents"};
constexpr Member kItem{"CommandBars", L"Item"};
constexpr Member kFindControl{"CommandBars", L"FindControl"};
constexpr Member kBarName{"CommandBar", L"Name"};
constexpr Member kBarNameLocal{"CommandBar", L"NameLocal"};
constexpr Member kBarType{"CommandBar", L"Type"};
constexpr Member kControls{"CommandBar", L"Controls"};
constexpr Member kCount{"CommandBarControls", L"Count"};
constexpr Member kControl{"CommandBarControls", L"Item"};
constexpr Member kId{"CommandBarControl", L"Id"};
constexpr Member kCaption{"CommandBarControl", L"Caption"};
constexpr Member kType{"CommandBarControl", L"Type"};
// Asked only of a control whose type is kPopupType; it leads to the popup's own items, while
// kControls leads to a bar's.
constexpr Member kSubControls{"CommandBarPopup", L"Controls"};

// The bars the add-in finds by name, in English.
constexpr std::array<std::string_view, 3> kBars{"Menu Bar", "Add-Ins", "Project Window"};

// The editor's controls the add-in finds by Id.
constexpr std::array<std::pair<int32_t, std::string_view>, 16> kControlIds{{
    {id::kPrint, "Print"},
    {id::kInsertUserForm, "Insert UserForm"},
    {id::kViewCode, "View Code"},
    {id::kPropertiesWindow, "Properties Window"},
    {id::kProjectExplorer, "Project Explorer"},
    {id::kViewObject, "View Object"},
    {id::kProjectProperties, "Project Properties"},
    {id::kInsertClassModule, "Insert Class Module"},
    {id::kInsertProcedure, "Insert Procedure"},
    {id::kInsertForm, "Insert Form"},
    {id::kInsertModule, "Insert Module"},
    {id::kInsertMDIForm, "Insert MDI Form"},
    {id::kInsertUserControl, "Insert User Control"},
    {id::kInsertPropertyPage, "Insert Property Page"},
    {id::kInsertUserDocument, "Insert User Document"},
    {id::kRemove, "Remove"},
}};

constexpr int32_t kPopupType = 10;  // msoControlPopup

// A value as text, or the error that refused it.
template <class F>
std::string Asked(F&& question) {
  // The refusal becomes the answer's text, so a caller can go on building its line. Only
  // RuntimeError is turned into text; other exceptions pass through to the caller.
  try {
    return question();
  } catch (const RuntimeError& e) {
    return "<refused: " + std::to_string(e.error().number) + " " + e.error().description + ">";
  }
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Each property is asked on its own, so a control that refuses its caption still shows its Id and
// type.
std::string ControlText(const LateBound& control) {
  return "Id " + Asked([&] { return std::to_string(control.GetLong(kId)); }) + ", caption " +
         Asked([&] { return Quoted(control.GetString(kCaption)); }) + ", type " +
         Asked([&] { return std::to_string(control.GetLong(kType)); });
}

// A bar's names and type, and its controls, those of its popups one level down too.
void NoteBar(DiagnosticsLog& log, const std::shared_ptr<DispatchCache>& cache,
             const LateBound& bars, std::string_view name) {
  // A refusal of the bar, its controls or their count ends this bar with one line, after whatever
  // was logged already, and the caller goes on to the next bar.
  try {
    const LateBound bar(cache, bars.GetObject(kItem, Arguments().Add(name)));
    log.Line("bar " + Quoted(std::string(name)) + ": Name " +
             Asked([&] { return Quoted(bar.GetString(kBarName)); }) + ", NameLocal " +
             Asked([&] { return Quoted(bar.GetString(kBarNameLocal)); }) + ", type " +
             Asked([&] { return std::to_string(bar.GetLong(kBarType)); }));
    const LateBound controls(cache, bar.GetObject(kControls));
    const int32_t count = controls.GetLong(kCount);
    // Office collections count from 1, so the last index is the count itself.
    for (int32_t i = 1; i <= count; ++i) {
      const LateBound control(cache, controls.GetObject(kControl, Arguments().Add(i)));
      log.Line("  control " + std::to_string(i) + ": " + ControlText(control));
      // The types are compared as text because Asked returns text: a refused type reads "<refused:
      // ..." and not "10", so the control is passed over as no popup instead of ending the whole
      // bar.
      if (Asked([&] { return std::to_string(control.GetLong(kType)); }) !=
          std::to_string(kPopupType)) {
        continue;
      }
      // A try of its own, so a popup that refuses its items costs only those and the loop goes on
      // with the bar's next control.
      try {
        const LateBound items(cache, control.GetObject(kSubControls));
        const int32_t itemCount = items.GetLong(kCount);
        for (int32_t j = 1; j <= itemCount; ++j) {
          const LateBound item(cache, items.GetObject(kControl, Arguments().Add(j)));
          // The number is the popup's place and then the item's: the third item of the bar's
          // second control is 2.3.
          log.Line("    control " + std::to_string(i) + "." + std::to_string(j) + ": " +
                   ControlText(item));
        }
      } catch (const RuntimeError& e) {
        log.Line("    its controls: <refused: " + std::to_string(e.error().number) + " " +
                 e.error().description + ">");
      }
    }
  } catch (const RuntimeError& e) {
    log.Line("bar " + Quoted(std::string(name)) +
             ": <refused: " + std::to_string(e.error().number) + " " + e.error().description + ">");
  }
}

// What Events.CommandBarEvents gives for a control: the VARIANT's type and the interfaces the
// object answers.
void NoteEventsObject(DiagnosticsLog& log, const std::shared_ptr<DispatchCache>& cache,
                      const LateBound& editor, const LateBound& bars) {
  // The steps depend on one another, so the first refusal, from finding the bar to asking for the
  // event object, ends them all with the single line below.
  try {
    const LateBound addIns(cache,
                           bars.GetObject(kItem, Arguments().Add(std::string_view("Add-Ins"))));
    const LateBound controls(cache, addIns.GetObject(kControls));
    // The bar's first control serves as the sample; the event object is asked for that control
    // alone.
    const ComPtr<IDispatch> control = controls.GetObject(kControl, Arguments().Add(1));
    const LateBound events(cache, editor.GetObject(kEvents));
    // Taken as a VARIANT and not through GetObject, because the type the editor chose is itself
    // one of the facts to report.
    const OwnedVariant sink = events.Get(kCommandBarEvents, Arguments().Add(control.get()));
    // Borrowed from sink without a reference of its own, so sink must outlive its use. A VARIANT
    // of another type gives nullptr, and then only the VARTYPE is logged.
    IUnknown* object = sink.type() == VT_DISPATCH  ? V_DISPATCH(sink.get())
                       : sink.type() == VT_UNKNOWN ? V_UNKNOWN(sink.get())
                                                   : nullptr;
    std::string line = "Events.CommandBarEvents gave VARTYPE " + std::to_string(sink.type());
    if (object) {
      ComPtr<IDispatch> dispatch;
      ComPtr<IConnectionPointContainer> points;
      // The results need no check: a refused interface leaves its pointer null, and that is what
      // the line tests.
      object->QueryInterface(IID_IDispatch, dispatch.PutVoid());
      object->QueryInterface(IID_IConnectionPointContainer, points.PutVoid());
      line += std::string(", IDispatch ") + (dispatch ? "answered" : "refused") +
              ", IConnectionPointContainer " + (points ? "answered" : "refused");
    }
    log.Line(line);
  } catch (const RuntimeError& e) {
    log.Line("Events.CommandBarEvents of the first Add-Ins control: <refused: " +
             std::to_string(e.error().number) + " " + e.error().description + ">");
  }
}

}  // namespace

// The connect mode is logged at each call, the long list of facts once per editor version, with
// the heading in the file as the mark. An exception leaving a noexcept function would end the
// editor's process, hence the catch for everything.
void NoteEditorFacts(DiagnosticsLog& log, const std::shared_ptr<DispatchCache>& cache,
                     IDispatch* vbe, LONG connectMode) noexcept {
  try {
    const LateBound editor(cache, ComPtr<IDispatch>(vbe));
    // A refused version becomes part of the heading as text, so the facts are still gathered.
    const std::string version = Asked([&] { return editor.GetString(kVersion); });
    log.Line("connect mode " + std::to_string(connectMode));
    const std::string heading = "facts of the editor, VBE.Version " + version;
    // Must come before the heading is logged, or the search would find the line just written and
    // the facts would never be gathered.
    if (log.Holds(heading)) {
      log.Line(heading + ": in this report already");
      return;
    }
    log.Line(heading);
    // Not wrapped in Asked, since the bars are needed by everything below: a refusal here goes to
    // the last catch and ends the facts.
    const LateBound bars(cache, editor.GetObject(kCommandBars));
    for (std::string_view name : kBars) NoteBar(log, cache, bars, name);
    for (const auto& [controlId, what] : kControlIds) {
      std::string line =
          "FindControl(Id " + std::to_string(controlId) + ", " + std::string(what) + "): ";
      try {
        // The first argument of FindControl is the control's type; leaving it out makes the search
        // go by Id alone.
        const ComPtr<IDispatch> found =
            bars.GetObject(kFindControl, Arguments().AddMissing().Add(controlId));
        // A null object means that the search found no such control, which the report keeps apart
        // from a refused call.
        line += found ? ControlText(LateBound(cache, found)) : "nothing";
      } catch (const RuntimeError& e) {
        // The refusal goes into this control's line, and the loop continues with the next Id.
        line += "<refused: " + std::to_string(e.error().number) + " " + e.error().description + ">";
      }
      log.Line(line);
    }
    NoteEventsObject(log, cache, editor, bars);
  } catch (...) {
    log.Line("the editor's facts stopped at an unexpected failure");
  }
}

// The caller's text in when tells readings taken at different moments apart in the report.
void NoteLoadBehavior(DiagnosticsLog& log, const char* when) noexcept {
  const std::wstring key = AddinsKey() + L"\\" + Utf16FromUtf8(host::kAddinRecord.progId);
  DWORD value = 0;
  DWORD size = sizeof value;
  // A value that is missing and one that is not a DWORD both come out as "not there"; the status
  // in brackets tells them apart, 2 being a missing key or value.
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"LoadBehavior",
                                      RRF_RT_REG_DWORD, nullptr, &value, &size);
  log.Line(std::string("LoadBehavior ") + when + ": " +
           (status == ERROR_SUCCESS ? std::to_string(value)
                                    : "not there (" + std::to_string(status) + ")") +
           " under HKCU\\" + Utf8FromUtf16(key));
}

}  // namespace trevlin::win
