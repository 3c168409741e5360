// The editor's root object, the add-in instance object and objects of no known type, adapted.
#include "win/adapter/adapted.h"
#include "win/adapter/object_model.h"
#include "win/control/document_identity.h"

namespace trevlin::win {

namespace {

constexpr Member kVBProjects{"VBE", L"VBProjects"};
constexpr Member kActiveVBProject{"VBE", L"ActiveVBProject"};
constexpr Member kActiveWindow{"VBE", L"ActiveWindow"};
constexpr Member kActiveCodePane{"VBE", L"ActiveCodePane"};
constexpr Member kSelectedVBComponent{"VBE", L"SelectedVBComponent"};
constexpr Member kCommandBars{"VBE", L"CommandBars"};
constexpr Member kWindows{"VBE", L"Windows"};
constexpr Member kEvents{"VBE", L"Events"};
constexpr Member kMainWindow{"VBE", L"MainWindow"};
constexpr Member kHWnd{"Window", L"HWnd"};
constexpr Member kProgId{"AddIn", L"ProgId"};

class AdaptedVBE final : public host::VBE, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  Ref<host::VBProjects> VBProjects() override { return Get<host::VBProjects>(kVBProjects); }
  Ref<host::VBProject> ActiveVBProject() override { return Get<host::VBProject>(kActiveVBProject); }
  void SetActiveVBProject(const Ref<host::VBProject>& project) override {
    late_.PutRef(kActiveVBProject, OwnedVariant(DispatchOf(project.get())));
  }
  Ref<host::Window> ActiveWindow() override { return Get<host::Window>(kActiveWindow); }
  Ref<host::CodePane> ActiveCodePane() override { return Get<host::CodePane>(kActiveCodePane); }
  Ref<host::VBComponent> SelectedVBComponent() override {
    return Get<host::VBComponent>(kSelectedVBComponent);
  }
  Ref<host::CommandBars> CommandBars() override { return Get<host::CommandBars>(kCommandBars); }
  Ref<host::Windows> Windows() override { return Get<host::Windows>(kWindows); }
  Ref<host::Events> Events() override { return Get<host::Events>(kEvents); }
};

class AdaptedAddIn final : public host::AddIn, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }
  std::string ProgId() override { return late_.GetString(kProgId); }
};

// An object of no known type; a tool window's DocObj among them, which names its document's
// site when it is (or aggregates) the add-in's control.
class AdaptedObject final : public Object, public host::HostedDocument, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  const void* SiteIdentity() override {
    const ComPtr<ITrevlinDocumentControl> control =
        ComPtr<IDispatch>(late_.dispatch()).As<ITrevlinDocumentControl>();
    ULONG_PTR site = 0;
    if (!control || FAILED(control->SiteIdentity(&site))) return nullptr;
    return reinterpret_cast<const void*>(site);
  }
};

}  // namespace

template <>
Ref<host::VBE> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedVBE, host::VBE>(cache, std::move(object));
}
template <>
Ref<host::AddIn> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedAddIn, host::AddIn>(cache, std::move(object));
}
template <>
Ref<Object> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedObject, Object>(cache, std::move(object));
}

IDispatch* DispatchOf(const Object* object) {
  if (!object) return nullptr;
  const auto* adapted = dynamic_cast<const Adapted*>(object);
  if (!adapted) Raise(err::kObjectRequired, kAdapterSource, "Not an object of the editor");
  return adapted->late().dispatch();
}

EditorObjects::EditorObjects() : cache_(std::make_shared<DispatchCache>()) {}

Ref<host::VBE> EditorObjects::VBE(IDispatch* vbe) const {
  return Adapt<host::VBE>(cache_, ComPtr<IDispatch>(vbe));
}

Ref<host::AddIn> EditorObjects::AddIn(IDispatch* addIn) const {
  return Adapt<host::AddIn>(cache_, ComPtr<IDispatch>(addIn));
}

host::WindowHandle EditorObjects::MainWindowHandle(const Ref<host::VBE>& vbe) const {
  const LateBound editor(cache_, ComPtr<IDispatch>(DispatchOf(vbe.get())));
  const LateBound window(cache_, editor.GetObject(kMainWindow));
  // Window.HWnd is a 32-bit Long in either width of Office; a handle keeps its meaning in the
  // low 32 bits, sign-extended.
  return static_cast<host::WindowHandle>(window.GetLong(kHWnd));
}

int64_t EditorObjects::Calls() const {
  return cache_->calls();
}

}  // namespace trevlin::win
