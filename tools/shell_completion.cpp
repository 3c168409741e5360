// Tab's candidates: the line split as the scenario parser splits it, the command found in the
// table, and the names its argument at the cursor takes.
#include "tools/shell_completion.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <system_error>

#include "runtime/text.h"
#include "scenario/node_reference.h"
#include "scenario/scenario_commands.h"
#include "scenario/scenario_failed.h"
#include "sim/backend/command_bar_captions.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/components.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/project.h"
#include "vba/files/utf8_path.h"

namespace trevlin::tools {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kShellWords{"help", "history", "quit", "exit"};

struct Words {
  std::vector<std::string> done;  // the words before the one at the cursor, unquoted
  std::string current;            // the word at the cursor so far, unquoted
  std::size_t start = 0;          // where it starts in the line
  bool quoted = false;            // it opened a quote
};

Words SplitWords(std::string_view line) {
  Words words;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    words.start = pos;
    words.current.clear();
    words.quoted = pos < line.size() && line[pos] == '"';
    if (pos == line.size()) return words;
    if (words.quoted) {
      ++pos;
      bool closed = false;
      while (pos < line.size()) {
        if (line[pos] == '"') {
          if (pos + 1 < line.size() && line[pos + 1] == '"') {
            words.current += '"';
            pos += 2;
            continue;
          }
          closed = true;
          ++pos;
          break;
        }
        words.current += line[pos++];
      }
      if (!closed) return words;
    } else {
      while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
        words.current += line[pos++];
      }
    }
    if (pos == line.size()) return words;
    words.done.push_back(words.current);
  }
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted;
}

// The first and second words of the table's commands, each once, in the table's order.
std::vector<std::string> CommandWords(const std::optional<std::string>& first) {
  std::vector<std::string> names;
  if (!first) names.assign(kShellWords.begin(), kShellWords.end());
  for (const scenario::CommandEntry& entry : scenario::ScenarioCommands()) {
    const std::string_view name = entry.name;
    const std::size_t blank = name.find(' ');
    std::string word;
    if (!first) {
      word = name.substr(0, blank);
    } else if (blank != std::string_view::npos && name.substr(0, blank) == *first) {
      word = name.substr(blank + 1);
    }
    if (!word.empty() && std::find(names.begin(), names.end(), word) == names.end()) {
      names.push_back(word);
    }
  }
  return names;
}

bool HasSecondWord(const std::string& first) {
  return !CommandWords(first).empty();
}

const scenario::CommandEntry* FindEntry(const std::vector<std::string>& words) {
  scenario::ScenarioCommand command;
  command.name = words.front();
  command.args.assign(words.begin() + 1, words.end());
  return scenario::FindCommand(command);
}

// The words of an argument's description: "Enter|Escape|..." gives its choices; "[name NAME]"
// gives "name"; the names in capitals say what the argument is.
std::vector<std::string> ArgumentTokens(std::string_view arguments) {
  std::vector<std::string> tokens;
  std::string token;
  for (const char c : std::string(arguments) + " ") {
    if (c == ' ') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else if (c != '[' && c != ']' && c != '"') {
      token += c;
    }
  }
  return tokens;
}

bool IsPlaceholder(std::string_view token) {
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || c == '.' || c == '_' || c == '<';
  });
}

std::vector<std::string> Choices(std::string_view token) {
  std::vector<std::string> words;
  for (const std::string& word : trevlin::Split(token, "|")) {
    if (!IsPlaceholder(word) && word != "...") words.push_back(word);
  }
  return words;
}

std::vector<std::string> Files(const std::string& typed) {
  const std::size_t slash = typed.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path where = folder.empty() ? fs::path(".") : vba::PathFromUtf8(folder);
  for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    std::string name = folder + vba::PathToUtf8(it->path().filename());
    if (it->is_directory(typeError)) name += "/";
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NodeReferences(const CompletionSources& sources,
                                        const std::string& typed) {
  std::vector<scenario::TreeRow> rows;
  try {
    if (sources.rows) rows = sources.rows();
  } catch (const scenario::ScenarioFailed&) {
    return {};
  }
  // The nodes on the screen: the user acts on those.
  std::vector<std::string> names;
  const std::vector<std::string> references = scenario::ShortReferences(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& reference = references[i];
    if (rows[i].shown && reference.find_first_not_of("0123456789") != std::string::npos) {
      names.push_back(reference);
    }
  }
  if (typed.find('.') != std::string::npos) {
    // Below a node the user named: each of its children by both names.
    std::vector<std::string> open;  // the name of the last row at each depth
    for (const scenario::TreeRow& row : rows) {
      const std::string name = scenario::NodeNames(row).back();
      open.resize(static_cast<std::size_t>(std::max(row.depth, 0)));
      if (!open.empty() && row.shown) names.push_back(open.back() + "." + name);
      open.push_back(name);
    }
  }
  return names;
}

const sim::SimProject* Project(const CompletionSources& sources, const std::string& name) {
  if (sources.editor == nullptr) return nullptr;
  for (const auto& project : sources.editor->model().projects()) {
    if (EqualsIgnoreCase(project->name(), name)) return project.get();
  }
  return nullptr;
}

std::vector<std::string> Projects(const CompletionSources& sources) {
  std::vector<std::string> names;
  if (sources.editor == nullptr) return names;
  for (const auto& project : sources.editor->model().projects()) names.push_back(project->name());
  return names;
}

std::vector<std::string> Components(const CompletionSources& sources, const std::string& name) {
  std::vector<std::string> names;
  const sim::SimProject* project = Project(sources, name);
  if (project == nullptr) return names;
  for (const auto& component : project->components().list()) names.push_back(component->name());
  return names;
}

// The captions below the path of captions already given, from the open context menu or from the
// editor's bars, without access keys.
std::vector<std::string> Captions(const CompletionSources& sources,
                                  std::span<const std::string> path, bool popup) {
  std::vector<std::string> captions;
  if (sources.editor == nullptr) return captions;
  const sim::EditorModel& model = sources.editor->model();
  const sim::SimCommandBar* bar = nullptr;
  if (popup) {
    bar = model.openPopup() && model.openPopup()->alive() ? model.openPopup().get() : nullptr;
  } else if (path.empty()) {
    for (const auto& each : model.commandBars().list()) captions.push_back(each->name());
    bar = model.commandBars().Find("Menu Bar");
  } else {
    bar = model.commandBars().Find(path.front());
    if (bar != nullptr) path = path.subspan(1);
  }
  if (bar == nullptr) return captions;
  try {
    if (!path.empty()) bar = sim::ControlByCaptions(*bar, path, popup).menu();
  } catch (const scenario::ScenarioFailed&) {
    return captions;
  }
  if (bar == nullptr) return captions;
  for (const auto& control : bar->controls().list()) {
    if (!popup || control->visible()) {
      captions.push_back(sim::CaptionWithoutAccessKey(control->caption()));
    }
  }
  return captions;
}

std::vector<std::string> ArgumentNames(const scenario::CommandEntry& entry,
                                       const std::vector<std::string>& args,
                                       const CompletionSources& sources, const std::string& typed) {
  const std::vector<std::string> tokens = ArgumentTokens(entry.arguments);
  const std::string_view name = entry.name;
  std::vector<std::string> names;
  const auto add = [&names](std::vector<std::string> more) {
    names.insert(names.end(), more.begin(), more.end());
  };
  if (std::find(tokens.begin(), tokens.end(), "CAPTION") != tokens.end()) {
    const bool popup = name != "menu" && name != "expect menu";
    add(Captions(sources, args, popup));
    if (!args.empty()) add(Choices(tokens.back()));
    return names;
  }
  if (name == "print code") {
    if (args.empty()) {
      add(Projects(sources));
      if (sources.activeProject) {
        if (const std::optional<std::string> active = sources.activeProject()) {
          add(Components(sources, *active));
        }
      }
    } else if (args.size() == 1 && Project(sources, args[0]) != nullptr) {
      add(Components(sources, args[0]));
    }
    return names;
  }
  if (args.size() >= tokens.size()) return names;
  const std::string& token = tokens[args.size()];
  // An optional node before a key's name, as key takes them.
  if (token == "KEY" && name == "key" && args.empty()) add(Choices(tokens.back()));
  if (token.starts_with("KEY")) {
    add(NodeReferences(sources, typed));
    add(Choices(token));
  } else if (token == "PROJECT" || token == "NAME|none") {
    add(Projects(sources));
    add(Choices(token));
  } else if (token == "COMPONENT") {
    add(Components(sources, args.front()));
  } else if (token == "DIR" || token == "DIR|DOCUMENT" || token == "FILE" || token == "PATH") {
    add(Files(typed));
  } else {
    add(Choices(token));
  }
  return names;
}

}  // namespace

Completion CompleteShellLine(std::string_view lineBeforeCursor, const CompletionSources& sources) {
  const Words words = SplitWords(lineBeforeCursor);
  std::vector<std::string> names;
  bool files = false;
  if (words.done.empty()) {
    names = CommandWords(std::nullopt);
  } else {
    std::vector<std::string> command = words.done;
    if (command.front() == "help") command.erase(command.begin());
    if (command.empty()) {
      names = CommandWords(std::nullopt);
    } else if (command.size() == 1 && HasSecondWord(command.front())) {
      names = CommandWords(command.front());
    } else if (words.done.front() != "help") {
      if (const scenario::CommandEntry* entry = FindEntry(command)) {
        const std::size_t taken =
            std::string_view(entry->name).find(' ') == std::string::npos ? 1 : 2;
        const std::vector<std::string> args(command.begin() + static_cast<std::ptrdiff_t>(taken),
                                            command.end());
        names = ArgumentNames(*entry, args, sources, words.current);
        files = names.empty() || names.front().ends_with('/') ||
                std::string_view(entry->arguments).find("FILE") != std::string_view::npos;
      }
    }
  }

  Completion completion;
  completion.wordStart = words.start;
  const std::string typed = FoldCase(words.current);
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (!FoldCase(name).starts_with(typed) || !seen.insert(name).second) continue;
    const bool folder = files && name.ends_with('/');
    if (words.quoted || name.find_first_of(" \t\"") != std::string::npos) {
      // A folder's quote stays open, for the name inside it that comes next.
      completion.candidates.push_back(Quoted(name) + (folder ? "" : "\""));
    } else {
      completion.candidates.push_back(name);
    }
  }
  return completion;
}

}  // namespace trevlin::tools
