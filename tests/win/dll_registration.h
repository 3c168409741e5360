// The built add-in DLL registered for the current user as its installer does (regsvr32), and
// made visible to Wine's COM, which does not read the user's classes.
#pragma once

#include <string>
#include <vector>

namespace trevlin::testing {

// The build's path of the DLL, as Wine sees the Unix file system (drive Z:).
std::wstring BuiltDll();
// Runs a system program of this process's width and waits for it; its exit code.
unsigned long RunProgram(const std::wstring& commandLine);
std::wstring Quoted(const std::wstring& text);
// The class and ProgID keys that Wine's COM needs under HKLM: Windows merges HKCU's classes
// into HKEY_CLASSES_ROOT itself.
std::vector<std::wstring> MirroredKeys();
// Copies them from HKCU to HKLM (true when every copy worked), or deletes the copies.
bool MirrorClasses();
void RemoveMirroredClasses();

// Registered for the object's life: regsvr32 /n /i:user, the classes mirrored; then the
// mirror removed and the DLL unregistered.
class RegisteredDll {
 public:
  explicit RegisteredDll(std::wstring dll);
  ~RegisteredDll();
  RegisteredDll(const RegisteredDll&) = delete;
  RegisteredDll& operator=(const RegisteredDll&) = delete;

  bool ok() const { return ok_; }

 private:
  std::wstring dll_;
  bool ok_ = false;
};

}  // namespace trevlin::testing
