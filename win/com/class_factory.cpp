// IClassFactory over a creator of the table.
#include "win/com/class_factory.h"

#include "win/com/com_class.h"
#include "win/com/com_guard.h"

namespace trevlin::win {

namespace {

class ClassFactory : public ComClass<ClassFactory, IClassFactory> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<ClassFactory, IClassFactory>()};

  explicit ClassFactory(const CreatableClass& entry) : entry_(entry) {}

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!outer) return ComGuard([&] { return entry_.create(iid, out); });
    if (!entry_.createAggregated) return CLASS_E_NOAGGREGATION;
    // Aggregated, the outer object asks for the inner unknown and nothing else.
    if (!IsEqualIID(iid, IID_IUnknown)) return E_NOINTERFACE;
    return ComGuard(
        [&] { return entry_.createAggregated(outer, reinterpret_cast<IUnknown**>(out)); });
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    LockModule(lock != FALSE);
    return S_OK;
  }

 private:
  const CreatableClass& entry_;
};

}  // namespace

HRESULT GetClassObjectFromTable(std::span<const CreatableClass> classes, REFCLSID clsid, REFIID iid,
                                void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (const CreatableClass& entry : classes) {
    if (!IsEqualCLSID(clsid, *entry.clsid)) continue;
    return ComGuard([&] { return MakeComObject<ClassFactory>(entry)->QueryInterface(iid, out); });
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace trevlin::win
