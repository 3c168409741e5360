// The object-model contract's backend over COM: the simulated editor exposed through IDispatch
// and reached through win/'s adapter, as the add-in reaches the real editor.
#pragma once

#include <memory>

#include "tests/contract/object_model_fixture.h"
#include "tests/win/com_editor/editor_exposure.h"
#include "win/adapter/object_model.h"

namespace trevlin::testing {

class ComEditorBackend : public SimulatedEditorBackend {
 public:
  ComEditorBackend() : exposure(EditorExposure::Create()), exposed(exposure->Expose(editor.VBE())) {
    exposure->SetMainWindow([this] { return Ref<host::Window>(editor.MainWindow()); });
    vbe_ = objects.VBE(exposed.get());
  }
  Ref<host::VBE> VBE() { return vbe_; }

  std::shared_ptr<EditorExposure> exposure;
  win::ComPtr<IDispatch> exposed;
  win::EditorObjects objects;

 private:
  Ref<host::VBE> vbe_;
};

}  // namespace trevlin::testing
