// QueryInterface from a table.
#include "win/com/com_class.h"

namespace trevlin::win {

HRESULT QueryInterfaceFromTable(void* object, std::span<const InterfaceEntry> table, REFIID iid,
                                void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (table.empty()) return E_NOINTERFACE;
  const InterfaceEntry* found = IsEqualIID(iid, IID_IUnknown) ? &table.front() : nullptr;
  for (const InterfaceEntry& entry : table) {
    if (!found && IsEqualIID(iid, *entry.iid)) found = &entry;
  }
  if (!found) return E_NOINTERFACE;
  auto* answer = static_cast<IUnknown*>(found->cast(object));
  answer->AddRef();
  *out = answer;
  return S_OK;
}

}  // namespace trevlin::win
