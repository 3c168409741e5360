// Running a program and the processes it starts, to their end.
#include "tests/installer/process_tree.h"

#include <map>
#include <string>

namespace trevlin::testing {

namespace {

struct Handle {
  HANDLE value = nullptr;
  explicit Handle(HANDLE h) : value(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (value && value != INVALID_HANDLE_VALUE) CloseHandle(value);
  }
};

// The program's output goes where the test's goes, so a failing program's words show in its log;
// its standard error goes to errors when that is given.
PROCESS_INFORMATION Start(const std::wstring& commandLine, DWORD flags, HANDLE errors = nullptr) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = errors ? errors : GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, flags | CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    return {};
  }
  return process;
}

}  // namespace

std::wstring Quoted(const std::wstring& text) {
  return L"\"" + text + L"\"";
}

DWORD RunProgram(const std::wstring& commandLine, DWORD timeoutMs) {
  const PROCESS_INFORMATION process = Start(commandLine, 0);
  if (!process.hProcess) return static_cast<DWORD>(-1);
  Handle thread(process.hThread), handle(process.hProcess);
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(handle.value, timeoutMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(handle.value, &code);
  }
  return code;
}

namespace {

// A temporary file that a child can write as its standard error, deleted when it is closed.
HANDLE ErrorsFile() {
  wchar_t folder[MAX_PATH], path[MAX_PATH];
  if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"err", 0, path)) return nullptr;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

std::string ReadAll(HANDLE file) {
  std::string text;
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    text.append(buffer, read);
  return text;
}

}  // namespace

TreeExit RunTree(const std::wstring& commandLine, bool captureErrors, DWORD timeoutMs) {
  TreeExit result;
  Handle errors(captureErrors ? ErrorsFile() : nullptr);
  Handle job(CreateJobObjectW(nullptr, nullptr));
  Handle port(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job.value, port.value};
  if (!job.value || !port.value ||
      !SetInformationJobObject(job.value, JobObjectAssociateCompletionPortInformation, &association,
                               sizeof association)) {
    return result;
  }
  // Suspended until it is in the job, so that nothing it starts escapes the job.
  const PROCESS_INFORMATION process = Start(commandLine, CREATE_SUSPENDED, errors.value);
  if (!process.hProcess) return result;
  Handle thread(process.hThread), first(process.hProcess);
  if (!AssignProcessToJobObject(job.value, first.value)) {
    TerminateProcess(first.value, 1);
    return result;
  }
  result.started = true;
  ResumeThread(thread.value);

  // Each process is opened when the job reports it, so that its exit code can be read at its end.
  std::map<DWORD, HANDLE> members;
  const DWORD deadline = GetTickCount() + timeoutMs;
  for (;;) {
    const DWORD now = GetTickCount();
    DWORD message = 0;
    ULONG_PTR key = 0;
    LPOVERLAPPED detail = nullptr;
    if (static_cast<LONG>(deadline - now) <= 0 ||
        !GetQueuedCompletionStatus(port.value, &message, &key, &detail, deadline - now)) {
      break;
    }
    const auto id = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail));
    if (message == JOB_OBJECT_MSG_NEW_PROCESS) {
      members[id] = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    } else if (message == JOB_OBJECT_MSG_EXIT_PROCESS ||
               message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS) {
      if (HANDLE member = members[id]) {
        WaitForSingleObject(member, 5000);
        GetExitCodeProcess(member, &result.last);
      }
    } else if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
      result.finished = true;
      break;
    }
  }
  for (const auto& [id, member] : members) {
    if (member) CloseHandle(member);
  }
  if (!result.finished) TerminateJobObject(job.value, 1);
  GetExitCodeProcess(first.value, &result.first);
  if (errors.value) result.errors = ReadAll(errors.value);
  return result;
}

}  // namespace trevlin::testing
