// The COM plumbing: QueryInterface from a table, the guard at every entry, the owners of
// interface pointers, BSTRs and VARIANTs, GUIDs from their spelling, and the class factory.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "runtime/error.h"
#include "win/com/bstr.h"
#include "win/com/class_factory.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"
#include "win/com/guid.h"
#include "win/com/owned_variant.h"

namespace trevlin::win {
namespace {

// Two interfaces and a count of its own references, for the owners' tests.
class Probe : public ComClass<Probe, IDispatch, ISupportErrorInfo> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<Probe, IDispatch>(),
      Answers<Probe, ISupportErrorInfo>(),
  };
  ULONG Count() {
    AddRef();
    return Release();
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
};

TEST(QueryInterfaceTable, AnswersTheListedInterfacesAndOneIdentity) {
  ComPtr<Probe> probe = MakeComObject<Probe>();
  struct Case {
    const char* name;
    const IID* iid;
    HRESULT expected;
    void* pointer;
  };
  const Case cases[] = {
      {"IUnknown is the first entry", &IID_IUnknown, S_OK, static_cast<IDispatch*>(probe.get())},
      {"IDispatch", &IID_IDispatch, S_OK, static_cast<IDispatch*>(probe.get())},
      {"ISupportErrorInfo", &IID_ISupportErrorInfo, S_OK,
       static_cast<ISupportErrorInfo*>(probe.get())},
      {"an interface not listed", &IID_IClassFactory, E_NOINTERFACE, nullptr},
  };
  for (const Case& c : cases) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(probe->QueryInterface(*c.iid, &out), c.expected) << c.name;
    EXPECT_EQ(out, c.pointer) << c.name;
    if (out) static_cast<IUnknown*>(out)->Release();
  }
  EXPECT_EQ(probe->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  ComPtr<IUnknown> fromSecond = probe.As<ISupportErrorInfo>().As<IUnknown>();
  EXPECT_EQ(fromSecond.get(), probe.As<IUnknown>().get()) << "one identity from any interface";
  fromSecond.Reset();
  EXPECT_EQ(probe->Count(), 1u) << "every answer was released";
}

TEST(ComPointers, OwnExactlyOneReferenceEach) {
  const long before = LiveObjects();
  ComPtr<Probe> probe = MakeComObject<Probe>();
  EXPECT_EQ(LiveObjects(), before + 1);
  {
    ComPtr<Probe> copy = probe;
    ComPtr<Probe> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(probe->Count(), 2u);
    ComPtr<IDispatch> other = probe.As<IDispatch>();
    EXPECT_EQ(probe->Count(), 3u);
  }
  EXPECT_EQ(probe->Count(), 1u);
  Probe* raw = probe.Detach();
  ComPtr<Probe> adopted = ComPtr<Probe>::Adopt(raw);
  EXPECT_EQ(adopted->Count(), 1u);
  adopted.Reset();
  EXPECT_EQ(LiveObjects(), before) << "the last reference deleted the object";
}

TEST(OwnedVariants, ReleaseWhatTheyHold) {
  ComPtr<Probe> probe = MakeComObject<Probe>();
  {
    OwnedVariant held(static_cast<IDispatch*>(probe.get()));
    EXPECT_EQ(held.type(), VT_DISPATCH);
    EXPECT_EQ(probe->Count(), 2u);
    OwnedVariant moved = std::move(held);
    EXPECT_EQ(held.type(), VT_EMPTY);
    EXPECT_EQ(probe->Count(), 2u);
  }
  EXPECT_EQ(probe->Count(), 1u);
  OwnedVariant text(std::string_view("Grüße"));
  EXPECT_EQ(text.type(), VT_BSTR);
  EXPECT_EQ(Utf8FromBstr(V_BSTR(text.get())), "Grüße");
}

TEST(Bstrs, CarryAnyTextBothWays) {
  const std::string cases[] = {"", "plain", "Ä ä Σ σ Ж ж", "emoji \xF0\x9F\x98\x80",
                               std::string("embedded\0nul", 12)};
  for (const std::string& text : cases) {
    Bstr bstr(text);
    EXPECT_EQ(bstr.Utf8(), text);
    EXPECT_NE(bstr.get(), nullptr) << "an empty text is an empty BSTR, not a null one";
  }
  EXPECT_EQ(Bstr(std::string_view("\xE2\x82")).Utf8(), "\xEF\xBF\xBD")
      << "invalid bytes become U+FFFD";
  EXPECT_EQ(Utf8FromBstr(nullptr), "");
}

TEST(Guids, ReadTheRegistrySpelling) {
  constexpr GUID parsed = GuidFromString("{0002E131-0000-0000-C000-000000000046}");
  IID expected{};
  ASSERT_EQ(IIDFromString(L"{0002E131-0000-0000-C000-000000000046}", &expected), S_OK);
  EXPECT_TRUE(IsEqualGUID(parsed, expected));
  EXPECT_EQ(GuidString(parsed), L"{0002E131-0000-0000-C000-000000000046}");
}

// What the caller of a guarded entry receives, and the error information it can read.
struct GuardCase {
  const char* name;
  HRESULT (*body)();
  HRESULT expected;
  const char* source;  // nullptr: no error information is set
  const char* description;
};

TEST(ComGuard, TurnsEveryFailureIntoAnHResult) {
  const GuardCase cases[] = {
      {"success", [] { return ComGuard([] {}); }, S_OK, nullptr, nullptr},
      {"the body's own HRESULT", [] { return ComGuard([] { return S_FALSE; }); }, S_FALSE, nullptr,
       nullptr},
      {"a run-time error", [] { return ComGuard([] { Raise(9, "VBE", "Gone"); }); },
       static_cast<HRESULT>(0x800A0009), "VBE", "Gone"},
      {"an error that is an HRESULT",
       [] { return ComGuard([] { Raise(err::kUnspecified, "Office", "Stale"); }); }, E_FAIL,
       "Office", "Stale"},
      {"out of memory", [] { return ComGuard([] { throw std::bad_alloc(); }); }, E_OUTOFMEMORY,
       nullptr, nullptr},
      {"another exception", [] { return ComGuard([] { throw std::runtime_error("broken"); }); },
       E_FAIL, "Trevlin", "broken"},
      {"anything thrown", [] { return ComGuard([] { throw 42; }); }, E_FAIL, "Trevlin",
       "Unexpected failure"},
  };
  for (const GuardCase& c : cases) {
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(c.body(), c.expected) << c.name;
    ComPtr<IErrorInfo> info;
    const bool set = GetErrorInfo(0, info.Put()) == S_OK && info;
    ASSERT_EQ(set, c.source != nullptr) << c.name;
    if (!set) continue;
    Bstr source, description;
    info->GetSource(source.Put());
    info->GetDescription(description.Put());
    EXPECT_EQ(source.Utf8(), c.source) << c.name;
    EXPECT_EQ(description.Utf8(), c.description) << c.name;
  }
  EXPECT_FALSE(RunGuarded("a timer", [] { throw std::runtime_error("tick"); }));
  EXPECT_TRUE(RunGuarded("a timer", [] {}));
}

constexpr GUID kProbeClass = GuidFromString("{3C1D3F5A-5E7B-4C2D-9A8E-6F1B2C3D4E5F}");
HRESULT CreateProbe(REFIID iid, void** out) {
  return MakeComObject<Probe>()->QueryInterface(iid, out);
}
HRESULT FailToCreate(REFIID, void**) {
  Raise(err::kCannotCreateObject, "Test", "No probe today");
}
constexpr GUID kFailingClass = GuidFromString("{3C1D3F5A-5E7B-4C2D-9A8E-6F1B2C3D4E60}");
constexpr CreatableClass kTable[] = {{&kProbeClass, &CreateProbe}, {&kFailingClass, &FailToCreate}};

TEST(ClassFactory, CreatesTheClassesOfItsTable) {
  ComPtr<IClassFactory> factory;
  EXPECT_EQ(
      GetClassObjectFromTable(kTable, IID_IClassFactory, IID_IClassFactory, factory.PutVoid()),
      CLASS_E_CLASSNOTAVAILABLE);
  ASSERT_EQ(GetClassObjectFromTable(kTable, kProbeClass, IID_IClassFactory, factory.PutVoid()),
            S_OK);
  ComPtr<IDispatch> made;
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, made.PutVoid()), S_OK);
  EXPECT_TRUE(made);
  ComPtr<IUnknown> aggregated;
  EXPECT_EQ(factory->CreateInstance(made.get(), IID_IUnknown, aggregated.PutVoid()),
            CLASS_E_NOAGGREGATION);
  made.Reset();

  EXPECT_TRUE(ModuleInUse()) << "the factory itself is an object";
  factory->LockServer(TRUE);
  factory.Reset();
  EXPECT_TRUE(ModuleInUse()) << "a lock keeps the module";
  ASSERT_EQ(GetClassObjectFromTable(kTable, kFailingClass, IID_IClassFactory, factory.PutVoid()),
            S_OK);
  factory->LockServer(FALSE);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, aggregated.PutVoid()),
            static_cast<HRESULT>(0x800A01AD))
      << "429 from the creator";
  factory.Reset();
  EXPECT_FALSE(ModuleInUse());
}

}  // namespace
}  // namespace trevlin::win
