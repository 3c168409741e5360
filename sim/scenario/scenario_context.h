// What the commands of one scenario run share: the editor, the paths, the output, the state
// kept between commands, and lookups that fail the command with a message a reader understands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/ref.h"
#include "sim/editor/editor_model.h"
#include "sim/scenario/scenario_paths.h"

namespace trevlin::sim {

class Editor;
class SimProject;
class SimComponent;
class SimCodeModule;
class SimWindow;
class SimCommandBar;
class SimTreeView;
class SimToolbar;

// A command that did not do or find what the scenario says: the runner reports it with the
// command's line and stops.
class ScenarioFailed : public std::exception {
 public:
  ScenarioFailed(std::string message, std::string diff)
      : message_(std::move(message)), diff_(std::move(diff)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }
  const std::string& diff() const { return diff_; }

 private:
  std::string message_;
  std::string diff_;
};

[[noreturn]] void Fail(std::string message, std::string diff = {});

class ScenarioContext {
 public:
  ScenarioContext(Editor& anEditor, const ScenarioPaths& somePaths)
      : editor(anEditor), paths(somePaths) {}

  // The first open project of that name; fails when there is none.
  Ref<SimProject> Project(std::string_view name) const;
  Ref<SimComponent> Component(std::string_view project, std::string_view name) const;
  // Fails for a component without code (a resource file, a related document).
  SimCodeModule& Code(std::string_view project, std::string_view name) const;
  // The add-in's tool window: the one made last; fails when the editor has none.
  SimWindow& ToolWindow() const;
  // The controls of the tool window's document; fail when it has not made them.
  SimTreeView& Tree() const;
  SimToolbar& Toolbar() const;

  // After every command: remembers the code window that is active and the popup shown last.
  void Observe();
  // The code window active last, if it is still there.
  SimWindow* LastCodeWindow() const;
  // The popup bar shown last, open or not; nothing before the first.
  SimCommandBar* LastPopup() const { return lastPopup_.get(); }

  Editor& editor;
  const ScenarioPaths& paths;
  // What print commands wrote.
  std::string output;
  // The boxes that expect box has taken, from the first box of the run.
  std::size_t boxesExpected = 0;
  // The same for expect command, over the editor's log of its commands.
  std::size_t commandsExpected = 0;
  // Failures that the editor caught from add-in code and no expect failure has taken yet, with
  // the line of the command during which each happened.
  struct Caught {
    int32_t line = 0;
    CaughtFailure failure;
  };
  std::deque<Caught> caught;

 private:
  std::weak_ptr<SimWindow> lastCodeWindow_;
  std::shared_ptr<SimCommandBar> lastPopup_;
  int32_t popupsSeen_ = 0;
};

}  // namespace trevlin::sim
