// Reading scenario scripts: arguments, quotes, comments, multi-line text and syntax errors.
#include "scenario/scenario_parser.h"

#include <gtest/gtest.h>

namespace trevlin::scenario {
namespace {

using Args = std::vector<std::string>;

TEST(ScenarioParser, SplitsArgumentsAndQuotes) {
  struct Case {
    std::string_view line;
    std::string name;
    Args args;
  };
  const Case cases[] = {
      {"open examples/excel-budget", "open", {"examples/excel-budget"}},
      {"  wait   500  ", "wait", {"500"}},
      {"click \"BudgetTool(C:\\x.xlsm)..Modules\"", "click", {"BudgetTool(C:\\x.xlsm)..Modules"}},
      {"expect box \"Say \"\"hi\"\"\" title \"T\"", "expect", {"box", "Say \"hi\"", "title", "T"}},
      {"menu \"Add-Ins\" \"Qel Trevlin\" # show it", "menu", {"Add-Ins", "Qel Trevlin"}},
      {"answer \"\"", "answer", {""}},
  };
  for (const Case& c : cases) {
    const ParsedScenario parsed = ParseScenario(c.line);
    ASSERT_TRUE(parsed.errors.empty()) << c.line;
    ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
    EXPECT_EQ(parsed.commands[0].name, c.name) << c.line;
    EXPECT_EQ(parsed.commands[0].args, c.args) << c.line;
    EXPECT_FALSE(parsed.commands[0].text.has_value()) << c.line;
  }
}

TEST(ScenarioParser, ReadsMultiLineTextAndKeepsLineNumbers) {
  const ParsedScenario parsed = ParseScenario(
      "# a comment\r\n"
      "\n"
      "code P Module1 <<END\r\n"
      "Sub A()\n"
      "\n"
      "  x = \"END\"\n"
      "End Sub\n"
      "END\n"
      "expect tree <<END\n"
      "END\n"
      "print tree\n");
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.commands.size(), 3u);
  EXPECT_EQ(parsed.commands[0].line, 3);
  EXPECT_EQ(parsed.commands[0].args, (Args{"P", "Module1"}));
  EXPECT_EQ(parsed.commands[0].text, "Sub A()\n\n  x = \"END\"\nEnd Sub");
  EXPECT_EQ(parsed.commands[1].line, 9);
  EXPECT_EQ(parsed.commands[1].text, "");
  EXPECT_EQ(parsed.commands[2].line, 11);
  EXPECT_EQ(parsed.commands[2].name, "print");
}

TEST(ScenarioParser, ReportsSyntaxErrorsWithTheirLine) {
  const ParsedScenario unterminated = ParseScenario("wait 1\nclick \"abc\nwait 2\n");
  ASSERT_EQ(unterminated.errors.size(), 1u);
  EXPECT_EQ(unterminated.errors[0].line, 2);
  EXPECT_EQ(unterminated.commands.size(), 2u);

  const ParsedScenario unclosed = ParseScenario("code P M <<END\nSub A()\n");
  ASSERT_EQ(unclosed.errors.size(), 1u);
  EXPECT_EQ(unclosed.errors[0].line, 1);
  EXPECT_NE(unclosed.errors[0].message.find("no closing END"), std::string::npos);
  EXPECT_TRUE(unclosed.commands.empty());
}

}  // namespace
}  // namespace trevlin::scenario
