// Per-user registration, under HKEY_CURRENT_USER only: the classes, their ProgIDs, the type
// library and the editor's add-in record, as one table written and removed by one loop.
#pragma once

#include <string>
#include <vector>

#include "win/windows_api.h"

namespace trevlin::win {

struct RegistryEntry {
  std::wstring key;   // below HKEY_CURRENT_USER
  std::wstring name;  // empty for the key's default value
  DWORD type;         // REG_SZ or REG_DWORD; REG_NONE for a key without a value
  std::wstring text;
  DWORD number;
  // The key is the add-in's own: unregistering removes it with all below it. Keys that are not
  // (CLSID, Addins64 ...) are shared with others and never removed.
  bool owned;
};

// Everything registration writes for the module at modulePath, in the order it is written.
std::vector<RegistryEntry> RegistrationEntries(const std::wstring& modulePath);

// Writes every entry (again: registering twice is registering once). Returns the first failure.
HRESULT RegisterForUser(const std::wstring& modulePath);
// Removes the owned keys; one that is not there is no failure.
HRESULT UnregisterForUser();

// The editor's list of add-ins that this module's width of Office reads.
std::wstring AddinsKey();

}  // namespace trevlin::win
