// The diagnostics report's file, its switch, its lines, and the recording of the control's
// interfaces.
#include "win/diagnostics/diagnostics_log.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "host/registration.h"
#include "win/com/bstr.h"
#include "win/com/utf16.h"
#include "win/server/registration.h"

namespace trevlin::win {

namespace {

// The one recording in progress on this thread (CreateToolWindow does not nest in practice).
thread_local ControlRecording* gRecording = nullptr;

// An unset or empty variable gives an empty string, and so does one that does not fit: the call
// then returns the size it needs, which is above MAX_PATH, so the length test rejects it.
std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

// The variable decides only when it is exactly 1 or 0; other text, such as "true", falls through
// to the registry value.
bool Asked() {
  const std::wstring variable = Variable(kDiagnosticsVariable);
  if (variable == L"1") return true;
  if (variable == L"0") return false;
  const std::wstring key = AddinsKey() + L"\\" + Utf16FromUtf8(host::kAddinRecord.progId);
  DWORD value = 0;
  DWORD size = sizeof value;
  // The type flag makes a value that is not a DWORD fail the read, so a string "1" leaves the
  // report off.
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), kDiagnosticsValue,
                                      RRF_RT_REG_DWORD, nullptr, &value, &size);
  return status == ERROR_SUCCESS && value != 0;
}

std::string IidText(REFIID iid) {
  wchar_t text[40] = {};
  StringFromGUID2(iid, text, 40);
  std::string name = Utf8FromUtf16(text);
  // The registry knows the names of most interfaces the editor might ask for.
  const std::wstring key = L"Interface\\" + std::wstring(text);
  // The size is in bytes. A name too long for the buffer fails the read, and the text stays the
  // bare GUID.
  wchar_t known[128] = {};
  DWORD size = sizeof known;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, known, &size) ==
      ERROR_SUCCESS) {
    name += " " + Utf8FromUtf16(known);
  }
  return name;
}

}  // namespace

std::wstring DiagnosticsFile() {
  std::wstring folder = Variable(L"LOCALAPPDATA");
  if (folder.empty()) folder = Variable(L"TEMP");
  return folder + L"\\Trevlin\\diagnostics.log";
}

std::shared_ptr<DiagnosticsLog> DiagnosticsLog::OpenIfAsked() {
  if (!Asked()) return nullptr;
  const std::wstring file = DiagnosticsFile();
  // Makes the last folder of the path only. The result is ignored because the folder usually
  // exists; if it cannot be made, Line fails to open the file and drops its text.
  CreateDirectoryW(file.substr(0, file.rfind(L'\\')).c_str(), nullptr);
  return std::make_shared<DiagnosticsLog>(file);
}

DiagnosticsLog::DiagnosticsLog(std::wstring file) : file_(std::move(file)) {
  QueryPerformanceFrequency(&frequency_);
  QueryPerformanceCounter(&start_);
}

double DiagnosticsLog::Elapsed() const {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  // Ticks times 1000 over ticks per second: 25,000 ticks at 10,000,000 a second are 2.5 ms.
  return static_cast<double>(now.QuadPart - start_.QuadPart) * 1000.0 /
         static_cast<double>(frequency_.QuadPart);
}

void DiagnosticsLog::Line(std::string_view text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%10.1f ms  ", Elapsed());
  // Append keeps the reports of earlier loads, which Holds searches; binary mode writes the "\r\n"
  // below unchanged.
  FILE* out = _wfopen(file_.c_str(), L"ab");
  if (!out) return;
  std::fputs(stamp, out);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputs("\r\n", out);
  std::fclose(out);
}

bool DiagnosticsLog::Holds(std::string_view text) const {
  std::ifstream in(file_.c_str(), std::ios::binary);
  const std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Matches anywhere in the file, so the time stamp ahead of a line's text does not matter. A file
  // that cannot be opened reads as empty.
  return contents.find(text) != std::string::npos;
}

void DiagnosticsLog::Call(std::string_view type, std::string_view member, HRESULT result,
                          const EXCEPINFO* info, double milliseconds) {
  if (SUCCEEDED(result) && !tracing_) return;
  char took[32];
  std::snprintf(took, sizeof took, " (%.2f ms)", milliseconds);
  std::string line = (SUCCEEDED(result) ? "call " : "FAILED call ") + std::string(type) + "." +
                     std::string(member) + took;
  if (FAILED(result)) {
    line += ": HRESULT " + HexOf(result);
    // Invoke fills the EXCEPINFO only for DISP_E_EXCEPTION, so for other failures its fields are
    // not read.
    if (result == DISP_E_EXCEPTION && info) {
      line += ", EXCEPINFO wCode " + std::to_string(info->wCode) + " scode " + HexOf(info->scode);
      line += " source \"" + Utf8FromBstr(info->bstrSource) + "\"";
      line += " description \"" + Utf8FromBstr(info->bstrDescription) + "\"";
    }
  }
  Line(line);
}

std::string HexOf(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
  return text;
}

// Keeps the recording it displaces, and the destructor puts that one back, so recordings on a
// thread must end in the reverse order of their start.
ControlRecording::ControlRecording(DiagnosticsLog* log) : log_(log), outer_(gRecording) {
  gRecording = this;
}

ControlRecording::~ControlRecording() {
  gRecording = outer_;
}

void ControlRecording::Created(const void* inner, const void* outer) {
  if (!gRecording) return;
  // Plain addresses without a reference: good for comparing identity, not for calling. A second
  // control made in the same recording replaces the first.
  gRecording->control_ = inner;
  gRecording->outer_object_ = outer;
}

void ControlRecording::Asked(REFIID iid, HRESULT answer) {
  if (!gRecording || !gRecording->log_) return;
  gRecording->log_->Line("the editor asked the control for " + IidText(iid) + ": " +
                         (SUCCEEDED(answer) ? "answered" : "refused " + HexOf(answer)));
}

}  // namespace trevlin::win
