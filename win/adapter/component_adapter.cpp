// Components, their collection and their properties, adapted.
#include "win/adapter/adapted.h"

namespace trevlin::win {

namespace {

constexpr Member kComponentsCount{"VBComponents", L"Count"};
constexpr Member kComponentsItem{"VBComponents", L"Item"};
constexpr Member kComponentsParent{"VBComponents", L"Parent"};
constexpr Member kImport{"VBComponents", L"Import"};
constexpr Member kName{"VBComponent", L"Name"};
constexpr Member kType{"VBComponent", L"Type"};
constexpr Member kCodeModule{"VBComponent", L"CodeModule"};
constexpr Member kCollection{"VBComponent", L"Collection"};
constexpr Member kProperties{"VBComponent", L"Properties"};
constexpr Member kDesigner{"VBComponent", L"Designer"};
constexpr Member kDesignerWindow{"VBComponent", L"DesignerWindow"};
constexpr Member kExport{"VBComponent", L"Export"};
constexpr Member kPropertiesItem{"Properties", L"Item"};
constexpr Member kPropertyName{"Property", L"Name"};
constexpr Member kPropertyValue{"Property", L"Value"};

class AdaptedComponents final : public host::VBComponents, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  int32_t Count() override { return late_.GetLong(kComponentsCount); }
  Ref<host::VBComponent> Item(int32_t index) override {
    return Get<host::VBComponent>(kComponentsItem, Arguments().Add(index));
  }
  Ref<host::VBComponent> Item(std::string_view name) override {
    return Get<host::VBComponent>(kComponentsItem, Arguments().Add(name));
  }
  std::vector<Ref<host::VBComponent>> Items() override { return EnumerateAs<host::VBComponent>(); }
  Ref<host::VBProject> Parent() override { return Get<host::VBProject>(kComponentsParent); }
  Ref<host::VBComponent> Import(std::string_view fileName) override {
    return Get<host::VBComponent>(kImport, Arguments().Add(fileName));
  }
};

class AdaptedComponent final : public host::VBComponent, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  std::string Name() override { return late_.GetString(kName); }
  int32_t Type() override { return late_.GetLong(kType); }
  Ref<host::CodeModule> CodeModule() override { return Get<host::CodeModule>(kCodeModule); }
  Ref<host::VBComponents> Collection() override { return Get<host::VBComponents>(kCollection); }
  Ref<host::Properties> Properties() override { return Get<host::Properties>(kProperties); }
  Ref<Object> Designer() override { return Get<Object>(kDesigner); }
  Ref<host::Window> DesignerWindow() override { return Get<host::Window>(kDesignerWindow); }
  void Export(std::string_view fileName) override { late_.Get(kExport, Arguments().Add(fileName)); }
};

class AdaptedProperties final : public host::Properties, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  Ref<host::Property> Item(std::string_view name) override {
    return Get<host::Property>(kPropertiesItem, Arguments().Add(name));
  }
};

// A Variant's value as the core's typed value: the integer types as one, the floating-point and
// currency types as double, objects adapted.
host::Variant ValueOfVariant(const std::shared_ptr<DispatchCache>& cache, const VARIANT& value) {
  switch (V_VT(&value)) {
    case VT_EMPTY:
    case VT_NULL:
      return std::monostate{};
    case VT_BOOL:
      return V_BOOL(&value) != VARIANT_FALSE;
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT: {
      OwnedVariant wide;
      if (FAILED(VariantChangeType(wide.get(), const_cast<VARIANT*>(&value), 0, VT_I8)))
        Raise(err::kTypeMismatch);
      return static_cast<int64_t>(V_I8(wide.get()));
    }
    case VT_BSTR:
      return StringOfVariant(value);
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return Ref<Object>(Adapt<Object>(cache, ObjectOfVariant(value)));
    default: {
      OwnedVariant real;
      if (FAILED(VariantChangeType(real.get(), const_cast<VARIANT*>(&value), 0, VT_R8)))
        Raise(err::kTypeMismatch);
      return V_R8(real.get());
    }
  }
}

class AdaptedProperty final : public host::Property, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  std::string Name() override { return late_.GetString(kPropertyName); }
  host::Variant Value() override {
    return ValueOfVariant(late_.cache(), *late_.Get(kPropertyValue).get());
  }
};

}  // namespace

template <>
Ref<host::VBComponents> Adapt(const std::shared_ptr<DispatchCache>& cache,
                              ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedComponents, host::VBComponents>(cache, std::move(object));
}
template <>
Ref<host::VBComponent> Adapt(const std::shared_ptr<DispatchCache>& cache,
                             ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedComponent, host::VBComponent>(cache, std::move(object));
}
template <>
Ref<host::Properties> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedProperties, host::Properties>(cache, std::move(object));
}
template <>
Ref<host::Property> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedProperty, host::Property>(cache, std::move(object));
}

}  // namespace trevlin::win
