// The scenario's editor driver over the simulated editor.
#pragma once

#include <memory>

#include "runtime/ref.h"
#include "scenario/editor_driver.h"

namespace trevlin::sim {

class Editor;
class SimProject;
class SimComponent;
class SimCodeModule;
class SimWindow;

// Acts on the editor as its user does (Editor's own members, never the object model's), so a
// backend that runs the add-in elsewhere can drive this same editor with it.
class SimEditorDriver : public scenario::EditorDriver {
 public:
  explicit SimEditorDriver(Editor& editor) : editor_(editor) {}

  scenario::OpenedFolder OpenProject(const std::filesystem::path& folder,
                                     const scenario::ProjectOptions& options) override;
  void NewProject(std::string_view name, std::string_view fileName, std::string_view host,
                  bool locked) override;
  void CloseProject(std::string_view project) override;
  void ActivateProject(std::string_view project) override;
  void RenameProject(std::string_view project, std::string_view name) override;
  void SetProjectFile(std::string_view project, std::string_view fileName) override;
  std::optional<std::string> ActiveProject() override;

  void AddComponent(std::string_view project, int32_t type, std::string_view name,
                    bool mdiChild) override;
  void ImportComponent(std::string_view project, std::string_view file) override;
  void RemoveComponent(std::string_view project, std::string_view component) override;
  void RenameComponent(std::string_view project, std::string_view component,
                       std::string_view name) override;

  std::vector<std::string> CodeLines(std::string_view project, std::string_view component) override;
  void ReplaceCode(std::string_view project, std::string_view component,
                   std::string_view text) override;
  void InsertLines(std::string_view project, std::string_view component, int32_t line,
                   std::string_view text) override;
  void DeleteLines(std::string_view project, std::string_view component, int32_t line,
                   int32_t count) override;
  void Select(std::string_view project, std::string_view component,
              const host::Selection& selection) override;
  std::optional<host::Selection> PaneSelection(std::string_view project,
                                               std::string_view component) override;

  void FocusLastCodeWindow() override;
  void FocusToolWindow() override;
  void FocusProjectWindow() override;
  void CloseToolWindow() override;

  void Start() override;
  void ConnectAddins() override;
  void DisconnectAddins() override;

  void ClickMenu(std::span<const std::string> captions) override;
  scenario::MenuItemState MenuItem(std::span<const std::string> captions) override;

  void ArmFault(std::string_view type, std::string_view member, int32_t number, int32_t times,
                std::string_view description, std::string_view source) override;
  void ClearFaults() override;

  std::vector<std::string> CommandLog() override;
  std::vector<scenario::CaughtFailure> CaughtFailures() override;
  std::string State() override;

  // Remembers the code window active now, if one is.
  void AfterCommand() override;

 private:
  Ref<SimProject> Project(std::string_view name) const;
  Ref<SimComponent> Component(std::string_view project, std::string_view name) const;
  SimCodeModule& Code(std::string_view project, std::string_view name) const;

  Editor& editor_;
  std::weak_ptr<SimWindow> lastCodeWindow_;
};

}  // namespace trevlin::sim
