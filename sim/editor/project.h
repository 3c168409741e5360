// Projects of the simulated editor, the project collection, and a project's references.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/vb_project.h"
#include "sim/editor/model_object.h"
#include "sim/vba_names.h"
#include "vba/files/project_manifest.h"

namespace trevlin::sim {

class EditorModel;
class SimComponents;
class SimReferences;

// The error a locked project's components raise.
inline constexpr int32_t kProjectProtected = 50289;

class SimProject : public host::VBProject,
                   public ModelObject,
                   public std::enable_shared_from_this<SimProject> {
 public:
  SimProject(EditorModel& model, const ProjectManifest& manifest);
  ~SimProject() override;

  std::string Name() override;
  // Empty for a document never saved; raises the number set with SetFileNameError.
  std::string FileName() override;
  int32_t Protection() override;
  // Raises 50289 for a locked project.
  Ref<host::VBComponents> VBComponents() override;
  // "VBA", the host's library, "stdole", "Office".
  Ref<host::References> References() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& fileName() const { return fileName_; }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
  const std::string& host() const { return host_; }
  bool locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  // The code page its component files are read and exported in.
  int32_t codePage() const { return codePage_; }
  // 0 lets FileName answer; any other number makes it raise that error (76, say).
  void SetFileNameError(int32_t number) { fileNameError_ = number; }
  int32_t fileNameError() const { return fileNameError_; }
  SimComponents& components() const { return *components_; }
  void Remove();

 private:
  std::string name_;
  std::string fileName_;
  std::string host_;
  bool locked_;
  int32_t codePage_;
  int32_t fileNameError_ = 0;
  std::shared_ptr<SimComponents> components_;
  std::shared_ptr<SimReferences> references_;
};

class SimProjects : public host::VBProjects, public ModelObject {
 public:
  explicit SimProjects(EditorModel& model);
  int32_t Count() override;
  Ref<host::VBProject> Item(int32_t index) override;
  std::vector<Ref<host::VBProject>> Items() override;

 private:
  EditorModel& model_;
};

class SimReference : public host::Reference, public ModelObject {
 public:
  SimReference(EditorModel& model, std::string name);
  std::string Name() override;
  void Remove() { MarkRemoved(); }

 private:
  std::string name_;
};

class SimReferences : public host::References, public ModelObject {
 public:
  SimReferences(EditorModel& model, const std::vector<std::string>& names);
  int32_t Count() override;
  Ref<host::Reference> Item(int32_t index) override;
  void Remove();

 private:
  std::vector<std::shared_ptr<SimReference>> references_;
};

}  // namespace trevlin::sim
