// Projects, the project collection and references, adapted.
#include "win/adapter/adapted.h"

namespace trevlin::win {

namespace {

constexpr Member kProjectsCount{"VBProjects", L"Count"};
constexpr Member kProjectsItem{"VBProjects", L"Item"};
constexpr Member kName{"VBProject", L"Name"};
constexpr Member kFileName{"VBProject", L"FileName"};
constexpr Member kProtection{"VBProject", L"Protection"};
constexpr Member kVBComponents{"VBProject", L"VBComponents"};
constexpr Member kReferences{"VBProject", L"References"};
constexpr Member kReferencesCount{"References", L"Count"};
constexpr Member kReferencesItem{"References", L"Item"};
constexpr Member kReferenceName{"Reference", L"Name"};

class AdaptedProjects final : public host::VBProjects, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  int32_t Count() override { return late_.GetLong(kProjectsCount); }
  Ref<host::VBProject> Item(int32_t index) override {
    return Get<host::VBProject>(kProjectsItem, Arguments().Add(index));
  }
  std::vector<Ref<host::VBProject>> Items() override { return EnumerateAs<host::VBProject>(); }
};

class AdaptedProject final : public host::VBProject, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  std::string Name() override { return late_.GetString(kName); }
  std::string FileName() override { return late_.GetString(kFileName); }
  int32_t Protection() override { return late_.GetLong(kProtection); }
  Ref<host::VBComponents> VBComponents() override { return Get<host::VBComponents>(kVBComponents); }
  Ref<host::References> References() override { return Get<host::References>(kReferences); }
};

class AdaptedReferences final : public host::References, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  int32_t Count() override { return late_.GetLong(kReferencesCount); }
  Ref<host::Reference> Item(int32_t index) override {
    return Get<host::Reference>(kReferencesItem, Arguments().Add(index));
  }
};

class AdaptedReference final : public host::Reference, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  std::string Name() override { return late_.GetString(kReferenceName); }
};

}  // namespace

template <>
Ref<host::VBProjects> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedProjects, host::VBProjects>(cache, std::move(object));
}
template <>
Ref<host::VBProject> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedProject, host::VBProject>(cache, std::move(object));
}
template <>
Ref<host::References> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedReferences, host::References>(cache, std::move(object));
}
template <>
Ref<host::Reference> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedReference, host::Reference>(cache, std::move(object));
}

}  // namespace trevlin::win
