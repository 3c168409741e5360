// docs/scenarios.md's lists of commands held against the scenario command table: every command
// the runner knows is documented, and the documentation names no command it does not know.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario_commands.h"

namespace trevlin::scenario {
namespace {

std::filesystem::path SourceDir() {
  const char* root = std::getenv("TREVLIN_SOURCE_DIR");
  return root != nullptr ? root : TREVLIN_SOURCE_DIR_DEFAULT;
}

// The usages in the first cell of every row of the Commands section's tables: "`wait MS`", and
// both of "`expand KEY` / `collapse KEY`".
std::vector<std::string> DocumentedUsages() {
  std::ifstream file(SourceDir() / "docs" / "scenarios.md");
  std::vector<std::string> usages;
  std::string line;
  bool inCommands = false;
  while (std::getline(file, line)) {
    if (line.starts_with("## ")) inCommands = line == "## Commands";
    if (!inCommands || !line.starts_with("| `")) continue;
    const std::string_view cell = std::string_view(line).substr(2, line.find(" | ", 2) - 2);
    for (std::size_t open = cell.find('`'); open != std::string_view::npos;
         open = cell.find('`', cell.find('`', open + 1) + 1)) {
      const std::size_t close = cell.find('`', open + 1);
      usages.emplace_back(cell.substr(open + 1, close - open - 1));
      if (close == std::string_view::npos) break;
    }
  }
  return usages;
}

// A usage is the command's: its words, then nothing or a blank.
bool IsUsageOf(std::string_view usage, std::string_view name) {
  return usage.starts_with(name) && (usage.size() == name.size() || usage[name.size()] == ' ');
}

TEST(ScenarioDocsTest, TheDocumentedCommandsAreTheTablesCommands) {
  const std::vector<std::string> usages = DocumentedUsages();
  ASSERT_GT(usages.size(), 40u) << "docs/scenarios.md's command tables were not found";
  const std::span<const CommandEntry> table = ScenarioCommands();
  for (const CommandEntry& entry : table) {
    bool documented = false;
    for (const std::string& usage : usages) documented = documented || IsUsageOf(usage, entry.name);
    EXPECT_TRUE(documented) << entry.name << " has no row in docs/scenarios.md";
    EXPECT_FALSE(entry.summary.empty()) << entry.name << " has no summary for help";
    EXPECT_TRUE(entry.example.starts_with(entry.name.substr(0, entry.name.find(' '))))
        << entry.name << "'s example runs another command: " << entry.example;
  }
  for (const std::string& usage : usages) {
    bool known = false;
    for (const CommandEntry& entry : table) {
      // A two-word command's second word is its first argument: "print tree json".
      known = known || IsUsageOf(usage, entry.name);
    }
    EXPECT_TRUE(known) << "docs/scenarios.md documents " << usage << ", which no command is";
  }
}

}  // namespace
}  // namespace trevlin::scenario
