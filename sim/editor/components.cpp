// A project's components: lookups, import with the editor's renaming, and the names of new
// components.
#include "sim/editor/components.h"

#include <algorithm>

#include "runtime/text.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/new_component.h"
#include "sim/editor/project.h"
#include "sim/vba_names.h"
#include "vba/files/component_name.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

SimComponents::SimComponents(EditorModel& model, SimProject& project)
    : ModelObject(model.faults(), "VBComponents", err::kAutomation),
      model_(model),
      project_(project) {}

SimComponents::~SimComponents() = default;

int32_t SimComponents::Count() {
  Enter("Count");
  return static_cast<int32_t>(components_.size());
}

Ref<host::VBComponent> SimComponents::Item(int32_t index) {
  Enter("Item");
  if (index < 1 || index > static_cast<int32_t>(components_.size())) {
    Raise(err::kSubscriptOutOfRange, kEditorSource);
  }
  return Ref<host::VBComponent>(components_[static_cast<size_t>(index - 1)]);
}

Ref<host::VBComponent> SimComponents::Item(std::string_view name) {
  Enter("Item");
  SimComponent* component = Find(name);
  if (component == nullptr) Raise(err::kSubscriptOutOfRange, kEditorSource);
  return Ref<host::VBComponent>(component->shared_from_this());
}

std::vector<Ref<host::VBComponent>> SimComponents::Items() {
  Enter("Items");
  return {components_.begin(), components_.end()};
}

Ref<host::VBProject> SimComponents::Parent() {
  Enter("Parent");
  return Ref<host::VBProject>(project_.shared_from_this());
}

Ref<host::VBComponent> SimComponents::Import(std::string_view fileName) {
  Enter("Import");
  ComponentReading reading =
      ReadComponentFile(PathFromUtf8(fileName), CodePage(project_.codePage()));
  ComponentFile& file = reading.file;
  if (reading.name_line == 0) file.name = FreeName(NameBase(file.type));
  while (Find(file.name) != nullptr) file.name += "1";
  // A document cannot come from a file: its code arrives as a class module.
  if (file.type == host::vbext_ct_Document) file.type = host::vbext_ct_ClassModule;
  auto component = std::make_shared<SimComponent>(
      model_, *this, std::move(file),
      ComponentSource{std::string(fileName), reading.first_code_line});
  Append(component);
  return Ref<host::VBComponent>(component);
}

SimComponent* SimComponents::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void SimComponents::Append(std::shared_ptr<SimComponent> component) {
  byName_.emplace(component->name(), component.get());
  components_.push_back(std::move(component));
}

void SimComponents::CheckName(std::string_view name, int32_t type, const SimComponent* self) const {
  if (const std::optional<std::string> problem =
          ComponentNameProblem(name, type, project_.host())) {
    Raise(err::kInvalidCall, kEditorSource, "Invalid component name: " + *problem);
  }
  const SimComponent* other = Find(name);
  if (other != nullptr && other != self) {
    Raise(err::kInvalidCall, kEditorSource,
          "A component named " + std::string(name) + " is already in " + project_.name());
  }
}

SimComponent& SimComponents::Add(ComponentFile file, ComponentSource source) {
  // A project read from files may hold a name that only Access gives; its reader said so.
  if (ComponentNameProblem(file.name, file.type, "Access") || Find(file.name) != nullptr) {
    CheckName(file.name, file.type, nullptr);
  }
  Append(std::make_shared<SimComponent>(model_, *this, std::move(file), std::move(source)));
  return *components_.back();
}

std::string SimComponents::FreeName(std::string_view base) const {
  for (int n = 1;; ++n) {
    std::string name = std::string(base) + std::to_string(n);
    if (Find(name) == nullptr) return name;
  }
}

void SimComponents::Rename(SimComponent& component, std::string_view name) {
  CheckName(name, component.type(), &component);
  byName_.erase(component.name());
  component.SetName(std::string(name));
  byName_.emplace(component.name(), &component);
}

void SimComponents::RemoveComponent(SimComponent& component) {
  const std::shared_ptr<SimComponent> keep = component.shared_from_this();
  model_.ForgetComponent(component);
  byName_.erase(component.name());
  std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
  component.Remove();
}

void SimComponents::Remove() {
  MarkRemoved();
  for (const std::shared_ptr<SimComponent>& component : components_) component->Remove();
}

}  // namespace trevlin::sim
