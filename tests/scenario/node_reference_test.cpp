// Short references to tree nodes: what each form names, the ambiguous and the missing, and the
// shortest reference given for each node.
#include "scenario/node_reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/scenario_failed.h"
#include "scenario/suggestions.h"

namespace trevlin::scenario {
namespace {

// Two projects with a Modules folder each, a property with two kinds, a collapsed component.
std::vector<TreeRow> Rows() {
  return {
      {"Budget(C:\\B.xlsm)", "Budget (B.xlsm)", 0, true, true, true},
      {"Budget(C:\\B.xlsm)..Modules", "Modules", 1, true, true, true},
      {"Budget(C:\\B.xlsm)..modReport", "modReport", 2, true, true, true},
      {"Budget(C:\\B.xlsm)..modReport..(Declaration)", "(Declaration)", 3, true, false, false},
      {"Budget(C:\\B.xlsm)..modReport..Title (Property Get)", "Title (Property Get)", 3, true,
       false, false},
      {"Budget(C:\\B.xlsm)..modReport..Title (Property Let)", "Title (Property Let)", 3, true,
       false, false},
      {"Budget(C:\\B.xlsm)..modBudget", "modBudget", 2, true, false, true},
      {"Budget(C:\\B.xlsm)..modBudget..(Declaration)", "(Declaration)", 3, false, false, false},
      {"Budget(C:\\B.xlsm)..modBudget..Pause", "Pause", 3, false, false, false},
      {"Letters(C:\\L.docm)", "Letters (L.docm)", 0, true, true, true},
      {"Letters(C:\\L.docm)..Modules", "Modules", 1, true, false, true},
      {"Letters(C:\\L.docm)..modMerge", "modMerge", 2, false, false, false},
  };
}

std::string Failure(std::string_view reference) {
  try {
    return "resolved to " + ResolveNodeReference(Rows(), reference);
  } catch (const ScenarioFailed& failed) {
    return failed.message();
  }
}

TEST(NodeReference, EachFormNamesItsNode) {
  const std::vector<TreeRow> rows = Rows();
  struct Case {
    std::string reference;
    std::size_t row;
  };
  const Case cases[] = {
      {"Budget(C:\\B.xlsm)..modBudget..Pause", 8},  // a key, as scenarios of old name nodes
      {"budget(c:\\b.xlsm)..MODREPORT", 2},         // keys ignore letter case, as the tree does
      {"modReport", 2},                             // a text
      {"MODREPORT", 2},
      {"Title (Property Let)", 5},
      {"Budget", 0},  // a project's name without its file
      {"Pause", 8},   // hidden nodes too: the command says it cannot reach them
      {"modReport.Title (Property Get)", 4},
      {"modBudget.(Declaration)", 7},
      {"Letters.Modules", 10},  // a path of names may skip levels
      {"Budget.modReport.(Declaration)", 3},
      {"7", 6},  // the 7th row shown: hidden rows are not counted
      {"9", 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveNodeReference(rows, c.reference), rows[c.row].key) << c.reference;
  }
}

TEST(NodeReference, AMissOrAnAmbiguityFailsWithReferencesToTry) {
  struct Case {
    std::string reference;
    std::string message;
  };
  const Case cases[] = {
      {"Modules", "Modules names 2 nodes: Budget.Modules and Letters.Modules"},
      {"Title", "Title names 2 nodes: \"Title (Property Get)\" and \"Title (Property Let)\""},
      {"modReprot", "no node modReprot in the tree; did you mean modReport?"},
      {"Zebra", "no node Zebra in the tree"},
      {"modReport.Pause", "no node modReport.Pause in the tree"},
      {"10", "no node is number 10: the tree shows 9 (print tree numbers them)"},
      {"0", "no node is number 0: the tree shows 9 (print tree numbers them)"},
      {"", "no node \"\" in the tree"},
  };
  for (const Case& c : cases) EXPECT_EQ(Failure(c.reference), c.message) << c.reference;
}

// Each reference names its node alone, and is as short as that allows.
TEST(NodeReference, TheShortestReferenceOfEachNodeNamesItAlone) {
  const std::vector<TreeRow> rows = Rows();
  const std::vector<std::string> references = ShortReferences(rows);
  EXPECT_EQ(references,
            (std::vector<std::string>{
                "Budget", "Budget.Modules", "modReport", "modReport.(Declaration)",
                "Title (Property Get)", "Title (Property Let)", "modBudget",
                "modBudget.(Declaration)", "Pause", "Letters", "Letters.Modules", "modMerge"}));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(ResolveNodeReference(rows, references[i]), rows[i].key) << references[i];
  }
}

TEST(Suggestions, NearNamesAndStartsComeFirstAndFew) {
  const std::vector<std::string> names{"expand", "expect", "collapse", "click", "caret", "Expand"};
  EXPECT_EQ(Suggestions("exp", names), (std::vector<std::string>{"expand", "expect", "Expand"}));
  EXPECT_EQ(Suggestions("exapnd", names), (std::vector<std::string>{"expand", "Expand"}));
  EXPECT_EQ(Suggestions("clik", names), (std::vector<std::string>{"click"}));
  EXPECT_EQ(Suggestions("zzzz", names), std::vector<std::string>{});
  EXPECT_EQ(Suggestions("expand", names), std::vector<std::string>{}) << "a name is no near miss";
  EXPECT_EQ(DidYouMean(std::vector<std::string>{"a", "b", "c"}), "; did you mean a, b or c?");
  EXPECT_EQ(DidYouMean(std::vector<std::string>{}), "");
}

}  // namespace
}  // namespace trevlin::scenario
