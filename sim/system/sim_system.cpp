// The simulated system services other than files and dialogs: boxes, clipboard, strings,
// repainting, the message loop, timers and the screen.
#include "sim/system/sim_system.h"

#include "runtime/error.h"
#include "sim/clock/sim_timer.h"
#include "sim/vba_names.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "System";
// The one format of the simulated clipboard: text.
constexpr uint32_t kClipboardText = 1;
}  // namespace

SimSystem::SimSystem(FaultInjector& faults, VirtualClock& clock, ScriptedUser& user)
    : faults_(faults),
      clock_(clock),
      user_(user),
      screen_(std::make_shared<SimScreen>(faults)),
      currentDirectory_(PathToUtf8(std::filesystem::current_path())) {}

int32_t SimSystem::MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) {
  faults_.Check(kType, "MsgBox");
  return user_.AnswerBox(std::string(prompt), buttons,
                         title.empty() ? defaultTitle_ : std::string(title));
}

host::WindowHandle SimSystem::GetActiveWindow() {
  faults_.Check(kType, "GetActiveWindow");
  return activeWindow_;
}

void SimSystem::ClipboardClear() {
  faults_.Check(kType, "ClipboardClear");
  clipboard_.clear();
}

host::ClipboardContents SimSystem::ClipboardSave() {
  faults_.Check(kType, "ClipboardSave");
  host::ClipboardContents contents;
  if (!clipboard_.empty()) contents.formats.push_back({kClipboardText, clipboard_});
  return contents;
}

void SimSystem::ClipboardRestore(const host::ClipboardContents& contents) {
  faults_.Check(kType, "ClipboardRestore");
  clipboard_.clear();
  for (const host::ClipboardContents::Format& format : contents.formats) {
    if (format.id == kClipboardText) clipboard_ = format.data;
  }
}

std::string SimSystem::LoadResString(int32_t id) {
  faults_.Check(kType, "LoadResString");
  const auto found = strings_.find(id);
  if (found == strings_.end()) {
    Raise(err::kInvalidCall, kSystemSource, "No string " + std::to_string(id) + " in the table");
  }
  return found->second;
}

// Repainting is a flag, not a count: two suspends are undone by one resume, and a resume of a
// window that was not suspended paints nothing.
void SimSystem::SetRedraw(host::WindowHandle window, bool redraw) {
  faults_.Check(kType, "SetRedraw");
  Redraw& state = redraw_[window];
  if (redraw && state.suspended) ++state.repaints;
  state.suspended = !redraw;
}

bool SimSystem::RedrawSuspended(host::WindowHandle window) const {
  const auto found = redraw_.find(window);
  return found != redraw_.end() && found->second.suspended;
}

int32_t SimSystem::RepaintCount(host::WindowHandle window) const {
  const auto found = redraw_.find(window);
  return found == redraw_.end() ? 0 : found->second.repaints;
}

std::string SimSystem::CurrentDirectory() {
  faults_.Check(kType, "CurrentDirectory");
  return currentDirectory_;
}

void SimSystem::DoEvents() {
  faults_.Check(kType, "DoEvents");
  clock_.RunDue();
}

Ref<host::Timer> SimSystem::CreateTimer() {
  faults_.Check(kType, "CreateTimer");
  return MakeRef<SimTimer>(clock_, faults_);
}

Ref<host::Screen> SimSystem::Screen() {
  faults_.Check(kType, "Screen");
  return Ref<host::Screen>(screen_);
}

}  // namespace trevlin::sim
