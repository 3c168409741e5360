// A component's members: its code module, properties, designer, designer window and export.
#include "sim/editor/component.h"

#include <algorithm>
#include <filesystem>

#include "runtime/text.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/components.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/new_component.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "sim/vba_names.h"
#include "vba/files/module_text.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

namespace {

constexpr std::string_view kMDIChild = "MDIChild";

// The index of the header's top-level Begin line; header.size() when there is none.
size_t BeginLine(const std::vector<std::string>& header) {
  for (size_t i = 0; i < header.size(); ++i) {
    if (StartsWithKeyword(TrimBlanks(header[i]), "Begin")) return i;
  }
  return header.size();
}

}  // namespace

SimComponent::SimComponent(EditorModel& model, SimComponents& collection, ComponentFile file,
                           ComponentSource source)
    : ModelObject(model.faults(), "VBComponent", err::kAutomation),
      model_(model),
      collection_(collection),
      file_(std::move(file)),
      source_(std::move(source)) {
  if (HasCodeModule(file_.type)) {
    module_ = std::make_shared<SimCodeModule>(model, *this, std::move(file_.code),
                                              std::move(file_.procedure_attributes));
  }
  file_.code = {};
  file_.procedure_attributes.clear();
  if (HasDesigner(file_.type)) designer_ = MakeRef<SimDesigner>(*this);
}

SimComponent::~SimComponent() = default;

SimProject& SimComponent::project() const {
  return collection_.project();
}

size_t SimComponent::FileLine(int32_t line) const {
  if (source_.first_code_line == 0 || line < 1) return 0;
  const auto code_line = static_cast<size_t>(line);
  size_t hidden = 0;
  if (module_ && !source_.module_lines) {
    // The attributes in order of their place: those after fewer than `line` code lines come
    // before it in the file.
    const std::vector<ProcedureAttribute>& attributes = module_->attributes();
    hidden = static_cast<size_t>(std::partition_point(attributes.begin(), attributes.end(),
                                                      [&](const ProcedureAttribute& a) {
                                                        return a.after_code_line < code_line;
                                                      }) -
                                 attributes.begin());
  }
  return source_.first_code_line + code_line - 1 + hidden;
}

std::string SimComponent::Name() {
  Enter("Name");
  return file_.name;
}

int32_t SimComponent::Type() {
  Enter("Type");
  return file_.type;
}

Ref<host::CodeModule> SimComponent::CodeModule() {
  Enter("CodeModule");
  return Ref<host::CodeModule>(module_);
}

Ref<host::VBComponents> SimComponent::Collection() {
  Enter("Collection");
  return Ref<host::VBComponents>(collection_.shared_from_this());
}

Ref<host::Properties> SimComponent::Properties() {
  Enter("Properties");
  if (!properties_) properties_ = std::make_shared<SimProperties>(model_, *this);
  return Ref<host::Properties>(properties_);
}

Ref<Object> SimComponent::Designer() {
  Enter("Designer");
  return designer_;
}

Ref<host::Window> SimComponent::DesignerWindow() {
  Enter("DesignerWindow");
  if (!hasDesigner()) {
    Raise(err::kInvalidCall, kEditorSource, file_.name + " has no designer");
  }
  return Ref<host::Window>(designerWindow().shared_from_this());
}

void SimComponent::Export(std::string_view fileName) {
  Enter("Export");
  if (file_.type == host::vbext_ct_ResFile || file_.type == host::vbext_ct_RelatedDocument) {
    Raise(err::kInvalidCall, kEditorSource, file_.name + " has no component file to export");
  }
  const std::filesystem::path path = PathFromUtf8(fileName);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    Raise(err::kFileExists, kEditorSource, std::string(fileName) + ": File already exists");
  }
  WriteFile(fileName);
}

void SimComponent::WriteFile(std::string_view fileName) const {
  WriteComponentFile(ToFile(), PathFromUtf8(fileName), CodePage(project().codePage()));
}

SimWindow& SimComponent::designerWindow() {
  if (!designerWindow_) designerWindow_ = model_.CreateWindow(WindowKind::kDesigner, "", this);
  return *designerWindow_;
}

ComponentFile SimComponent::ToFile() const {
  ComponentFile file = file_;
  if (module_) {
    file.code = module_->lines();
    file.procedure_attributes = module_->attributes();
  }
  return file;
}

void SimComponent::SetName(std::string name) {
  const size_t begin = BeginLine(file_.header);
  if (hasDesigner() && begin < file_.header.size()) {
    std::string& line = file_.header[begin];
    const size_t last = line.find_last_of(" \t");
    if (last != std::string::npos) line = line.substr(0, last + 1) + name;
  }
  file_.name = std::move(name);
}

void SimComponent::SetMDIChild(bool mdiChild) {
  std::vector<std::string>& header = file_.header;
  const size_t begin = BeginLine(header);
  if (begin == header.size()) return;
  // Only the form's own lines, before any nested Begin of a control.
  for (size_t i = begin + 1; i < header.size(); ++i) {
    const std::string_view line = TrimBlanks(header[i]);
    if (StartsWithKeyword(line, "Begin") || StartsWithKeyword(line, "End")) break;
    if (StartsWithKeyword(line, kMDIChild)) {
      header.erase(header.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (mdiChild) {
    header.insert(header.begin() + static_cast<std::ptrdiff_t>(begin + 1),
                  "   MDIChild        =   -1  'True");
  }
}

void SimComponent::Remove() {
  MarkRemoved();
  if (module_) module_->Remove();
  if (properties_) properties_->Remove();
  if (designerWindow_) designerWindow_->Remove();
}

SimProperties::SimProperties(EditorModel& model, SimComponent& component)
    : ModelObject(model.faults(), "Properties", err::kAutomation),
      model_(model),
      component_(component) {}

Ref<host::Property> SimProperties::Item(std::string_view name) {
  Enter("Item");
  const bool known = EqualsIgnoreCase(name, "Name") || (EqualsIgnoreCase(name, kMDIChild) &&
                                                        component_.type() == host::vbext_ct_VBForm);
  if (!known) {
    Raise(err::kSubscriptOutOfRange, kEditorSource,
          component_.name() + " has no property " + std::string(name));
  }
  return MakeRef<SimProperty>(model_, component_.shared_from_this(),
                              EqualsIgnoreCase(name, "Name") ? "Name" : std::string(kMDIChild));
}

SimProperty::SimProperty(EditorModel& model, std::shared_ptr<SimComponent> component,
                         std::string name)
    : ModelObject(model.faults(), "Property", err::kAutomation),
      component_(std::move(component)),
      name_(std::move(name)) {}

std::string SimProperty::Name() {
  Enter("Name");
  return name_;
}

host::Variant SimProperty::Value() {
  Enter("Value");
  if (!component_->alive()) {
    Raise(err::kAutomation, kEditorSource, "The object has been removed from the editor");
  }
  if (name_ == "Name") return component_->name();
  return component_->mdiChild();
}

}  // namespace trevlin::sim
