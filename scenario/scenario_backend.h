// What scenarios run on: the parts of one session's editor, and the factory that makes them.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "scenario/editor_driver.h"
#include "scenario/tool_window_probe.h"
#include "scenario/user_and_clock.h"

namespace trevlin::scenario {

// One session's editor, with the add-ins registered, seen through its three parts. Each part
// lives as long as the backend; destroying the backend shuts the editor and its add-ins down.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual EditorDriver& editor() = 0;
  virtual ToolWindowProbe& toolWindow() = 0;
  virtual UserAndClock& user() = 0;
};

// Makes a fresh backend for a session: a new editor whose current directory is workFolder (so
// that what the add-ins write without a folder lands there), its add-ins registered, not yet
// started. Raises what the setup raises.
using BackendFactory =
    std::function<std::unique_ptr<Backend>(const std::filesystem::path& workFolder)>;

}  // namespace trevlin::scenario
