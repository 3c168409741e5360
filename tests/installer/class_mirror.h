// The add-in's class as Windows would show it to the programs of each width, for Wine's COM.
#pragma once

#include <string>
#include <vector>

#include "win/windows_api.h"

namespace trevlin::testing {

// Wine's COM reads classes from HKLM only (Windows merges the user's into HKEY_CLASSES_ROOT), and
// Wine keeps one HKCU\Software\Classes for both widths, where the registration made last wins
// (Windows keeps the 32-bit CLSID keys apart). The mirror copies the connection class and its
// ProgID to each view of HKLM, the 32-bit one with the DLL that the 32-bit registration wrote into
// the type library's win32 key, and removes the copies when it goes.
class ClassMirror {
 public:
  ClassMirror();
  ~ClassMirror();
  ClassMirror(const ClassMirror&) = delete;
  ClassMirror& operator=(const ClassMirror&) = delete;

  // What went wrong while copying, empty when the copies are in place.
  const std::string& failure() const { return failure_; }

 private:
  HKEY OpenMachine(const std::wstring& key, REGSAM view);

  std::vector<HKEY> opened_;
  std::string failure_;
};

}  // namespace trevlin::testing
