// A DLL held loaded by another process, as an open Office program holds the add-in.
#pragma once

#include <string>

#include "win/windows_api.h"

namespace trevlin::testing {

// Runs `client hold DLL EVENT` (tests/installer/com_client.cpp) and waits until it has loaded the
// DLL; the client lets it go when this goes.
class HeldDll {
 public:
  HeldDll(const std::wstring& client, const std::wstring& dll);
  ~HeldDll();
  HeldDll(const HeldDll&) = delete;
  HeldDll& operator=(const HeldDll&) = delete;

  bool held() const { return held_; }

 private:
  HANDLE loaded_ = nullptr;
  HANDLE release_ = nullptr;
  HANDLE holder_ = nullptr;
  bool held_ = false;
};

}  // namespace trevlin::testing
