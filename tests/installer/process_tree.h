// Runs a program and waits for every process it starts, as a setup's uninstaller restarts itself
// from the temporary folder and the first process returns at once.
#pragma once

#include <string>

#include "win/windows_api.h"

namespace trevlin::testing {

struct TreeExit {
  bool started = false;
  bool finished = false;  // every process of the tree ended within the time given
  DWORD first = 0;        // the exit code of the program started
  DWORD last = 0;         // the exit code of the process of the tree that ended last
  std::string errors;     // what the tree wrote to its standard error, when it was asked for
};

// Runs commandLine in a job of its own: the processes it starts belong to the job too. With
// captureErrors, their standard error goes to a file read back into errors, not to the test's.
TreeExit RunTree(const std::wstring& commandLine, bool captureErrors = false,
                 DWORD timeoutMs = 120000);

// Runs commandLine and waits for that process only; its exit code, or -1 when it did not start or
// did not end within the time given.
DWORD RunProgram(const std::wstring& commandLine, DWORD timeoutMs = 120000);

std::wstring Quoted(const std::wstring& text);

}  // namespace trevlin::testing
