// Finding, reading and answering the real boxes and dialogs.
#include "tests/win/com_backend/real_user.h"

#include <algorithm>
#include <filesystem>

#include "host/message_box.h"
#include "host/system.h"
#include "win/com/utf16.h"

namespace trevlin::testing {

namespace {

RealUser* gUser = nullptr;

// The controls of the system's dialogs, by their documented ids.
constexpr int kBoxText = 0xFFFF;        // a message box's text
constexpr int kBoxIcon = 0x0440;        // a message box's icon
constexpr int kFileNameCombo = 0x047C;  // cmb13: the file name of an Explorer-style dialog
constexpr int kFileNameEdit = 0x0480;   // edt1: the same in the older dialog
// vbDefaultButton2: the default button's place, counted in steps of 256.
constexpr int32_t kDefaultButtonStep = 256;

std::string TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return win::Utf8FromUtf16(text);
}

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return lstrcmpW(name, L"#32770") == 0;
}

bool IsFileDialog(HWND window) {
  return GetDlgItem(window, kFileNameCombo) || GetDlgItem(window, kFileNameEdit);
}

// What a user types for the files: a name or path as it is, several each in quotes.
std::wstring Typed(const std::vector<std::string>& files) {
  const auto native = [](const std::string& file) {
    std::wstring path = win::Utf16FromUtf8(file);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
  };
  if (files.size() == 1) return native(files.front());
  std::wstring typed;
  for (const std::string& file : files)
    typed += (typed.empty() ? L"\"" : L" \"") + native(file) + L"\"";
  return typed;
}

void Press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

}  // namespace

RealUser::RealUser(sim::ScriptedUser& user) : user_(user) {
  gUser = this;
  hook_ = SetWindowsHookExW(WH_CBT, &RealUser::Hook, nullptr, GetCurrentThreadId());
}

RealUser::~RealUser() {
  UnhookWindowsHookEx(hook_);
  gUser = nullptr;
}

LRESULT CALLBACK RealUser::Hook(int code, WPARAM wParam, LPARAM lParam) {
  if (gUser && code == HCBT_ACTIVATE) gUser->Activated(reinterpret_cast<HWND>(wParam));
  if (gUser && code == HCBT_DESTROYWND) gUser->Destroyed(reinterpret_cast<HWND>(wParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RealUser::Activated(HWND window) {
  if (!IsDialog(window)) return;
  if (IsFileDialog(window)) return AnswerDialog(window);
  if (std::find(answered_.begin(), answered_.end(), window) != answered_.end()) return;
  answered_.push_back(window);
  AnswerBox(window);
}

int32_t RealUser::StyleOf(HWND box) {
  // The box shows only after it activates: its buttons' own visibility tells which it has.
  const auto has = [box](int id) {
    HWND button = GetDlgItem(box, id);
    return button && (GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE) != 0;
  };
  int32_t style = host::vbOKOnly;
  if (has(IDABORT)) {
    style = host::vbAbortRetryIgnore;
  } else if (has(IDYES)) {
    style = has(IDCANCEL) ? host::vbYesNoCancel : host::vbYesNo;
  } else if (has(IDRETRY)) {
    style = host::vbRetryCancel;
  } else if (has(IDCANCEL)) {
    style = host::vbOKCancel;
  }
  const HICON icon = reinterpret_cast<HICON>(SendDlgItemMessageW(box, kBoxIcon, STM_GETICON, 0, 0));
  if (icon) {
    const std::pair<LPCWSTR, int32_t> icons[] = {{IDI_HAND, host::vbCritical},
                                                 {IDI_QUESTION, host::vbQuestion},
                                                 {IDI_EXCLAMATION, host::vbExclamation},
                                                 {IDI_ASTERISK, host::vbInformation}};
    for (const auto& [id, bit] : icons) {
      if (LoadIconW(nullptr, id) == icon) style |= bit;
    }
  }
  // The default button: its place among the box's buttons, in the order they show.
  int place = 0;
  for (int id : {IDOK, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE, IDCANCEL}) {
    if (!has(id)) continue;
    if (GetWindowLongW(GetDlgItem(box, id), GWL_STYLE) & BS_DEFPUSHBUTTON) {
      style |= place * kDefaultButtonStep;
      break;
    }
    ++place;
  }
  return style;
}

void RealUser::AnswerBox(HWND box) {
  const std::string prompt = TextOf(GetDlgItem(box, kBoxText));
  const std::string title = TextOf(box);
  const int32_t style = StyleOf(box);
  // A file dialog's own box: one with only OK is acknowledged as the dialog's warning.
  HWND owner = GetWindow(box, GW_OWNER);
  const bool dialogsOwn = owner && IsFileDialog(owner);
  int32_t answer = host::vbOK;
  if (dialogsOwn && (style & 0xF) == host::vbOKOnly) {
    user_.Acknowledge(prompt, style, title);
  } else {
    answer = user_.AnswerBox(prompt, style, title);
  }
  Press(box, answer);
  if (!dialogsOwn) return;
  // A dialog's box left unanswered leaves the dialog too, as the simulated one does; a warning,
  // or No to replacing a file, keeps it open for the next choice.
  if (answer == host::vbCancel) return Press(owner, IDCANCEL);
  for (OpenDialog& dialog : dialogs_) {
    if (dialog.window == owner) dialog.refused = answer != host::vbYes;
  }
}

void RealUser::AnswerDialog(HWND dialog) {
  auto open = std::find_if(dialogs_.begin(), dialogs_.end(),
                           [dialog](const OpenDialog& d) { return d.window == dialog; });
  if (open == dialogs_.end()) {
    sim::ScriptedUser::DialogRecord record;
    HWND ok = GetDlgItem(dialog, IDOK);
    record.save = ok && TextOf(ok).find("Save") != std::string::npos;
    record.title = TextOf(dialog);
    wchar_t folder[MAX_PATH] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    record.initialDir = win::Utf8FromUtf16(folder);
    HWND name = GetDlgItem(dialog, kFileNameCombo) ? GetDlgItem(dialog, kFileNameCombo)
                                                   : GetDlgItem(dialog, kFileNameEdit);
    record.proposedName = TextOf(name);
    user_.OpenDialog(std::move(record));
    dialogs_.push_back({dialog, {}});
    open = std::prev(dialogs_.end());
  } else if (!open->refused) {
    return;  // it has its answer already, and activates again on the way out
  }
  open->refused = false;
  // Open for the first time, or again after it refused what was typed: the next choice.
  const std::optional<std::vector<std::string>> files = user_.NextChoice();
  if (!files || files->empty()) {
    open->typed.clear();
    Press(dialog, IDCANCEL);
    return;
  }
  open->typed = *files;
  const int field = GetDlgItem(dialog, kFileNameCombo) ? kFileNameCombo : kFileNameEdit;
  SetDlgItemTextW(dialog, field, Typed(*files).c_str());
  Press(dialog, IDOK);
}

void RealUser::Destroyed(HWND window) {
  std::erase(answered_, window);
  const auto open = std::find_if(dialogs_.begin(), dialogs_.end(),
                                 [window](const OpenDialog& d) { return d.window == window; });
  if (open == dialogs_.end()) return;
  user_.CloseDialog(open->typed, !open->typed.empty());
  dialogs_.erase(open);
}

}  // namespace trevlin::testing
