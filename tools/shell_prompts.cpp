// Showing boxes and dialogs at the shell's prompt and reading the user's answers.
#include "tools/shell_prompts.h"

#include <utility>
#include <vector>

#include "host/message_box.h"
#include "runtime/text.h"
#include "scenario/scenario_parser.h"
#include "sim/backend/sim_user_and_clock.h"

namespace trevlin::tools {

namespace {

std::string ButtonNames(int32_t style) {
  std::string names;
  for (const int32_t button : host::MsgBoxButtons(style)) {
    if (!names.empty()) names += "/";
    names += AnswerName(button);
  }
  return names;
}

std::string Indented(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += "  ";
    out += line;
    out += "\n";
    start = end + 1;
  }
  return out;
}

// The words of a typed line, with the scenario language's quotes.
std::vector<std::string> Words(const std::string& line) {
  const scenario::ParsedScenario parsed = scenario::ParseScenario(line);
  if (!parsed.errors.empty() || parsed.commands.empty()) return {};
  const scenario::ScenarioCommand& command = parsed.commands.front();
  std::vector<std::string> words{command.name};
  words.insert(words.end(), command.args.begin(), command.args.end());
  return words;
}

}  // namespace

std::string AnswerName(int32_t answer) {
  const std::string_view name = host::MsgBoxAnswerName(answer);
  if (!name.empty()) return std::string(name);
  return "answer " + std::to_string(answer);
}

std::optional<int32_t> ParseAnswer(std::string_view typed, int32_t style) {
  while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
  while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
  if (typed.empty()) return std::nullopt;
  std::optional<int32_t> found;
  int prefixes = 0;
  for (const int32_t button : host::MsgBoxButtons(style)) {
    const std::string name = AnswerName(button);
    if (EqualsIgnoreCase(name, typed)) return button;
    if (typed.size() < name.size() && EqualsIgnoreCase(name.substr(0, typed.size()), typed)) {
      found = button;
      ++prefixes;
    }
  }
  return prefixes == 1 ? found : std::nullopt;
}

std::string WithoutTraces(std::string_view text) {
  std::string plain;
  std::size_t copied = 0;
  for (std::size_t arrow = text.find(" -> "); arrow != std::string_view::npos;
       arrow = text.find(" -> ", arrow + 4)) {
    // The trace before the arrow: one word with dots (Trevlin.mGlobal.ImportFile(70)).
    std::size_t start = arrow;
    while (start > copied && text[start - 1] != ' ' && text[start - 1] != '"' &&
           text[start - 1] != '\n') {
      --start;
    }
    const std::string_view where = text.substr(start, arrow - start);
    std::size_t at = arrow + 4;
    if (at < text.size() && text[at] == '-') ++at;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (where.find('.') == std::string_view::npos || at == digits || text.substr(at, 2) != ": ") {
      continue;
    }
    plain += text.substr(copied, start - copied);
    copied = at + 2;
  }
  return plain + std::string(text.substr(copied));
}

std::string DescribeBox(const scenario::ShownBox& box, bool verbose) {
  return "message box \"" + box.title + "\":\n" +
         Indented(verbose ? box.prompt : WithoutTraces(box.prompt));
}

std::string DescribeDialog(const scenario::ShownDialog& dialog) {
  std::string text =
      std::string(dialog.save ? "save" : "open") + " dialog \"" + dialog.title + "\"";
  if (!dialog.initialDir.empty()) text += " in " + dialog.initialDir;
  if (!dialog.proposedName.empty()) text += ", proposing " + dialog.proposedName;
  return text + "\n";
}

sim::ScriptedUser::BoxAsker BoxPrompt(LineReader& reader, std::ostream& out, bool verbose) {
  return
      [&reader, &out, verbose](const sim::ScriptedUser::BoxRecord& box) -> std::optional<int32_t> {
        out << DescribeBox(sim::ShownBoxOf(box), verbose);
        const std::string prompt = "answer " + ButtonNames(box.style) + "? ";
        for (;;) {
          const std::optional<std::string> typed = reader.ReadLine(prompt);
          if (!typed) return std::nullopt;
          if (const std::optional<int32_t> answer = ParseAnswer(*typed, box.style)) {
            // From a pipe the answer typed shows nowhere else.
            if (!reader.interactive()) out << "answered " << AnswerName(*answer) << "\n";
            return answer;
          }
          out << "the box's buttons are " << ButtonNames(box.style) << "\n";
        }
      };
}

sim::ScriptedUser::DialogAsker DialogPrompt(LineReader& reader, std::ostream& out,
                                            std::function<std::string(std::string_view)> resolve) {
  return [&reader, &out,
          resolve = std::move(resolve)](const sim::ScriptedUser::DialogRecord& dialog)
             -> std::optional<sim::ScriptedUser::Choice> {
    out << DescribeDialog(sim::ShownDialogOf(dialog));
    for (;;) {
      const std::optional<std::string> typed = reader.ReadLine("choose FILE... or cancel? ");
      if (!typed) return std::nullopt;
      std::vector<std::string> words = Words(*typed);
      if (words.size() == 1 && EqualsIgnoreCase(words.front(), "cancel")) {
        if (!reader.interactive()) out << "cancelled\n";
        return sim::ScriptedUser::Choice{true, {}};
      }
      if (words.empty()) {
        out << "type the file's name, names in double quotes when they hold blanks, or cancel\n";
        continue;
      }
      // A bare name stays as typed: the dialog takes it in its own folder.
      for (std::string& word : words) {
        if (word.find_first_of("/\\") != std::string::npos || word.starts_with("$TMP")) {
          word = resolve(word);
        }
      }
      if (!reader.interactive()) {
        out << "chose";
        for (const std::string& word : words) out << " " << word;
        out << "\n";
      }
      return sim::ScriptedUser::Choice{false, std::move(words)};
    }
  };
}

}  // namespace trevlin::tools
