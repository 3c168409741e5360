// Projects, the project collection and references.
#include "sim/editor/project.h"

#include "sim/editor/components.h"
#include "sim/editor/editor_model.h"

namespace trevlin::sim {

SimProject::SimProject(EditorModel& model, const ProjectManifest& manifest)
    : ModelObject(model.faults(), "VBProject", err::kAutomation),
      name_(manifest.name),
      fileName_(manifest.file_name),
      host_(manifest.host),
      locked_(manifest.locked),
      codePage_(manifest.code_page),
      components_(std::make_shared<SimComponents>(model, *this)),
      references_(std::make_shared<SimReferences>(model, manifest.References())) {}

SimProject::~SimProject() = default;

std::string SimProject::Name() {
  Enter("Name");
  return name_;
}

std::string SimProject::FileName() {
  Enter("FileName");
  if (fileNameError_ != 0) Raise(fileNameError_, kEditorSource);
  return fileName_;
}

int32_t SimProject::Protection() {
  Enter("Protection");
  return locked_ ? host::vbext_pp_locked : host::vbext_pp_none;
}

Ref<host::VBComponents> SimProject::VBComponents() {
  Enter("VBComponents");
  if (locked_) {
    Raise(kProjectProtected, kEditorSource,
          "Can't perform operation since the project is protected");
  }
  return Ref<host::VBComponents>(components_);
}

Ref<host::References> SimProject::References() {
  Enter("References");
  return Ref<host::References>(references_);
}

void SimProject::Remove() {
  MarkRemoved();
  components_->Remove();
  references_->Remove();
}

SimProjects::SimProjects(EditorModel& model)
    : ModelObject(model.faults(), "VBProjects", err::kAutomation), model_(model) {}

int32_t SimProjects::Count() {
  Enter("Count");
  return static_cast<int32_t>(model_.projects().size());
}

Ref<host::VBProject> SimProjects::Item(int32_t index) {
  Enter("Item");
  const auto& projects = model_.projects();
  if (index < 1 || index > static_cast<int32_t>(projects.size())) {
    Raise(err::kSubscriptOutOfRange, kEditorSource);
  }
  return Ref<host::VBProject>(projects[static_cast<size_t>(index - 1)]);
}

std::vector<Ref<host::VBProject>> SimProjects::Items() {
  Enter("Items");
  return {model_.projects().begin(), model_.projects().end()};
}

SimReference::SimReference(EditorModel& model, std::string name)
    : ModelObject(model.faults(), "Reference", err::kAutomation), name_(std::move(name)) {}

std::string SimReference::Name() {
  Enter("Name");
  return name_;
}

SimReferences::SimReferences(EditorModel& model, const std::vector<std::string>& names)
    : ModelObject(model.faults(), "References", err::kAutomation) {
  for (const std::string& name : names) {
    references_.push_back(std::make_shared<SimReference>(model, name));
  }
}

int32_t SimReferences::Count() {
  Enter("Count");
  return static_cast<int32_t>(references_.size());
}

Ref<host::Reference> SimReferences::Item(int32_t index) {
  Enter("Item");
  if (index < 1 || index > static_cast<int32_t>(references_.size())) {
    Raise(err::kSubscriptOutOfRange, kEditorSource);
  }
  return Ref<host::Reference>(references_[static_cast<size_t>(index - 1)]);
}

void SimReferences::Remove() {
  MarkRemoved();
  for (const std::shared_ptr<SimReference>& reference : references_) reference->Remove();
}

}  // namespace trevlin::sim
