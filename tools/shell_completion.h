// What Tab completes in trevlin shell: commands, node references, menu captions, projects,
// components, keywords and file names, by the place of the word in the command.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/tool_window_probe.h"
#include "sim/editor/editor.h"
#include "tools/line_reader.h"

namespace trevlin::tools {

struct CompletionSources {
  // The tree's rows; may fail (scenario::ScenarioFailed) when there is no tree yet.
  std::function<std::vector<scenario::TreeRow>()> rows;
  // The editor whose projects, components and command bars the names come from.
  const sim::Editor* editor = nullptr;
  std::function<std::optional<std::string>()> activeProject;
};

// The candidates for the word before the cursor (its start after the last blank outside
// quotes), each a whole replacement of that word: in double quotes when it holds a blank or
// when the word typed opened a quote; file names relative to the current directory, a folder's
// with "/" after it. Candidates start with the word, letter case ignored.
Completion CompleteShellLine(std::string_view lineBeforeCursor, const CompletionSources& sources);

}  // namespace trevlin::tools
