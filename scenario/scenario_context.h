// What the commands of one scenario run share: the backend's parts, the paths, the output, and
// the state kept between commands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "scenario/editor_driver.h"
#include "scenario/scenario_failed.h"
#include "scenario/scenario_paths.h"
#include "scenario/tool_window_probe.h"
#include "scenario/user_and_clock.h"

namespace trevlin::scenario {

struct ScenarioContext {
  ScenarioContext(EditorDriver& anEditor, ToolWindowProbe& aToolWindow, UserAndClock& aUser,
                  const ScenarioPaths& somePaths)
      : editor(anEditor), toolWindow(aToolWindow), user(aUser), paths(somePaths) {}

  EditorDriver& editor;
  ToolWindowProbe& toolWindow;
  UserAndClock& user;
  const ScenarioPaths& paths;
  // As a person at the shell, not a script: a node named inside collapsed ones is expanded to,
  // and a click in the tool window gives it the focus first.
  bool assistUser = false;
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
};

}  // namespace trevlin::scenario
