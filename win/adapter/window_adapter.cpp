// Editor windows and the window collection, adapted.
#include "win/adapter/adapted.h"
#include "win/diagnostics/diagnostics_log.h"

namespace trevlin::win {

namespace {

constexpr Member kCaption{"Window", L"Caption"};
constexpr Member kType{"Window", L"Type"};
constexpr Member kVisible{"Window", L"Visible"};
constexpr Member kSetFocus{"Window", L"SetFocus"};
constexpr Member kCreateToolWindow{"Windows", L"CreateToolWindow"};

class AdaptedWindow final : public host::Window, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  std::string Caption() override { return late_.GetString(kCaption); }
  int32_t Type() override { return late_.GetLong(kType); }
  bool Visible() override { return late_.GetBool(kVisible); }
  void SetVisible(bool visible) override { late_.Put(kVisible, OwnedVariant(visible)); }
  void SetFocus() override { late_.Get(kSetFocus); }
};

// Whether the editor handed back as DocObj the control it made, the object that aggregates the
// control (an extender), or another object.
void NoteDocObj(DiagnosticsLog& log, IDispatch* document, const ControlRecording& recording) {
  ComPtr<IUnknown> identity;
  if (document) document->QueryInterface(IID_IUnknown, identity.PutVoid());
  const void* object = identity.get();
  std::string what = "another object than the control";
  if (!document) {
    what = "nothing";
  } else if (!recording.control()) {
    what = "an object, and no control of Trevlin was made";
  } else if (object == recording.control()) {
    what = "the control itself";
  } else if (recording.outer() && object == recording.outer()) {
    what = "the object that aggregates the control";
  }
  log.Line("CreateToolWindow: the control was made " +
           std::string(recording.outer() ? "aggregated" : "alone") + "; DocObj was " + what);
}

class AdaptedWindows final : public host::Windows, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  Ref<host::Window> CreateToolWindow(const Ref<host::AddIn>& addInInst, std::string_view progId,
                                     std::string_view caption, std::string_view guidPosition,
                                     Ref<Object>& docObj) override {
    IDispatch* document = nullptr;
    Ref<host::Window> window;
    DiagnosticsLog* log = late_.cache()->log();
    const ControlRecording recording(log);
    try {
      window = Get<host::Window>(kCreateToolWindow, Arguments()
                                                        .Add(DispatchOf(addInInst.get()))
                                                        .Add(progId)
                                                        .Add(caption)
                                                        .Add(guidPosition)
                                                        .AddOutput(&document));
    } catch (...) {
      // The editor may have set the document before failing: its reference is ours to release.
      if (document) document->Release();
      throw;
    }
    if (log) NoteDocObj(*log, document, recording);
    docObj = AdaptItem<Object>(ComPtr<IDispatch>::Adopt(document));
    return window;
  }
};

}  // namespace

template <>
Ref<host::Window> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedWindow, host::Window>(cache, std::move(object));
}
template <>
Ref<host::Windows> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedWindows, host::Windows>(cache, std::move(object));
}

}  // namespace trevlin::win
