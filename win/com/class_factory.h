// The class factory: one per class of a table of {class id, creator}.
#pragma once

#include <span>

#include "win/windows_api.h"

namespace trevlin::win {

struct CreatableClass {
  const CLSID* clsid;
  // Makes a new object and answers iid from it; called inside the factory's guard.
  HRESULT (*create)(REFIID iid, void** out);
  // For a class that can be aggregated: makes a new object inside outer and gives its inner
  // unknown. Without it the class refuses aggregation.
  HRESULT (*createAggregated)(IUnknown* outer, IUnknown** inner) = nullptr;
};

// DllGetClassObject over the table: CLASS_E_CLASSNOTAVAILABLE for a class not in it.
HRESULT GetClassObjectFromTable(std::span<const CreatableClass> classes, REFCLSID clsid, REFIID iid,
                                void** out);

}  // namespace trevlin::win
