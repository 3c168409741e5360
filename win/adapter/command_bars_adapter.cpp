// The editor's command bars, their control collections and controls, adapted.
#include "win/adapter/adapted.h"

namespace trevlin::win {

namespace {

constexpr Member kBarsItem{"CommandBars", L"Item"};
constexpr Member kBarsAdd{"CommandBars", L"Add"};
constexpr Member kFindControl{"CommandBars", L"FindControl"};
constexpr Member kBarName{"CommandBar", L"Name"};
constexpr Member kBarControls{"CommandBar", L"Controls"};
constexpr Member kShowPopup{"CommandBar", L"ShowPopup"};
constexpr Member kControlsCount{"CommandBarControls", L"Count"};
constexpr Member kControlsItem{"CommandBarControls", L"Item"};
constexpr Member kControlsAdd{"CommandBarControls", L"Add"};
constexpr Member kId{"CommandBarControl", L"Id"};
constexpr Member kType{"CommandBarControl", L"Type"};
constexpr Member kCaption{"CommandBarControl", L"Caption"};
constexpr Member kEnabled{"CommandBarControl", L"Enabled"};
constexpr Member kVisible{"CommandBarControl", L"Visible"};
constexpr Member kTag{"CommandBarControl", L"Tag"};
constexpr Member kStyle{"CommandBarControl", L"Style"};
constexpr Member kBeginGroup{"CommandBarControl", L"BeginGroup"};
constexpr Member kControls{"CommandBarControl", L"Controls"};
constexpr Member kExecute{"CommandBarControl", L"Execute"};
constexpr Member kCopyFace{"CommandBarControl", L"CopyFace"};
constexpr Member kPasteFace{"CommandBarControl", L"PasteFace"};
constexpr Member kDelete{"CommandBarControl", L"Delete"};

class AdaptedCommandBars final : public host::CommandBars, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  Ref<host::CommandBar> Item(std::string_view name) override {
    return Get<host::CommandBar>(kBarsItem, Arguments().Add(name));
  }
  Ref<host::CommandBar> Add(std::string_view name, int32_t position, std::optional<bool> menuBar,
                            bool temporary) override {
    Arguments arguments;
    arguments.Add(name).Add(position);
    menuBar ? arguments.Add(*menuBar) : arguments.AddMissing();
    return Get<host::CommandBar>(kBarsAdd, arguments.Add(temporary));
  }
  // FindControl(Type, Id, Tag, Visible): by Id alone.
  Ref<host::CommandBarControl> FindControl(int32_t id) override {
    return Get<host::CommandBarControl>(kFindControl, Arguments().AddMissing().Add(id));
  }
};

class AdaptedCommandBar final : public host::CommandBar, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  std::string Name() override { return late_.GetString(kBarName); }
  Ref<host::CommandBarControls> Controls() override {
    return Get<host::CommandBarControls>(kBarControls);
  }
  void ShowPopup() override { late_.Get(kShowPopup); }
};

class AdaptedCommandBarControls final : public host::CommandBarControls, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  int32_t Count() override { return late_.GetLong(kControlsCount); }
  Ref<host::CommandBarControl> Item(int32_t index) override {
    return Get<host::CommandBarControl>(kControlsItem, Arguments().Add(index));
  }
  Ref<host::CommandBarControl> Item(std::string_view caption) override {
    return Get<host::CommandBarControl>(kControlsItem, Arguments().Add(caption));
  }
  Ref<host::CommandBarControl> Add(int32_t type) override {
    return Get<host::CommandBarControl>(kControlsAdd, Arguments().Add(type));
  }
};

class AdaptedCommandBarControl final : public host::CommandBarControl, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  int32_t Id() override { return late_.GetLong(kId); }
  int32_t Type() override { return late_.GetLong(kType); }
  std::string Caption() override { return late_.GetString(kCaption); }
  void SetCaption(std::string_view caption) override { late_.Put(kCaption, OwnedVariant(caption)); }
  bool Enabled() override { return late_.GetBool(kEnabled); }
  void SetEnabled(bool enabled) override { late_.Put(kEnabled, OwnedVariant(enabled)); }
  bool Visible() override { return late_.GetBool(kVisible); }
  void SetVisible(bool visible) override { late_.Put(kVisible, OwnedVariant(visible)); }
  std::string Tag() override { return late_.GetString(kTag); }
  void SetTag(std::string_view tag) override { late_.Put(kTag, OwnedVariant(tag)); }
  int32_t Style() override { return late_.GetLong(kStyle); }
  void SetStyle(int32_t style) override { late_.Put(kStyle, OwnedVariant(style)); }
  bool BeginGroup() override { return late_.GetBool(kBeginGroup); }
  void SetBeginGroup(bool beginGroup) override { late_.Put(kBeginGroup, OwnedVariant(beginGroup)); }
  Ref<host::CommandBarControls> Controls() override {
    return Get<host::CommandBarControls>(kControls);
  }
  void Execute() override { late_.Get(kExecute); }
  void CopyFace() override { late_.Get(kCopyFace); }
  void PasteFace() override { late_.Get(kPasteFace); }
  void Delete() override { late_.Get(kDelete); }
};

}  // namespace

template <>
Ref<host::CommandBars> Adapt(const std::shared_ptr<DispatchCache>& cache,
                             ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedCommandBars, host::CommandBars>(cache, std::move(object));
}
template <>
Ref<host::CommandBar> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedCommandBar, host::CommandBar>(cache, std::move(object));
}
template <>
Ref<host::CommandBarControls> Adapt(const std::shared_ptr<DispatchCache>& cache,
                                    ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedCommandBarControls, host::CommandBarControls>(cache, std::move(object));
}
template <>
Ref<host::CommandBarControl> Adapt(const std::shared_ptr<DispatchCache>& cache,
                                   ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedCommandBarControl, host::CommandBarControl>(cache, std::move(object));
}

}  // namespace trevlin::win
