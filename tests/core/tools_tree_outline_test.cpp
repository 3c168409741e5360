// trevlin tree as an outline for scripts: the JSON of every example checked against the schema
// that docs/tree-json.md documents, the same items as tab-separated lines, and the reading cases
// of the fixture folder tests/fixtures/reading, one component file each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/tools_fixture.h"
#include "tests/core/tools_json.h"
#include "vba/files/utf8_path.h"

namespace trevlin::testing {
namespace {

using ::testing::ElementsAreArray;

// A documented field: its name, its type as the table writes it, and the values it may take
// when its meaning starts with "one of".
struct DocumentedField {
  std::string name;
  std::string type;
  std::vector<std::string> values;
};

// The tables of docs/tree-json.md, by the heading above each.
std::map<std::string, std::vector<DocumentedField>> DocumentedSchema() {
  std::ifstream in(SourceDir() / "docs" / "tree-json.md");
  std::map<std::string, std::vector<DocumentedField>> tables;
  std::string heading;
  const std::regex row(R"(^\| `(\w+)` \| ([^|]+) \| (.*) \|$)");
  const std::regex value("`([^`]+)`");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) heading = line.substr(3);
    std::smatch match;
    if (!std::regex_match(line, match, row)) continue;
    DocumentedField field{match[1], match[2], {}};
    const std::string meaning = match[3];
    if (meaning.starts_with("one of ")) {
      const std::string list = meaning.substr(0, meaning.find(';'));
      for (auto it = std::sregex_iterator(list.begin(), list.end(), value);
           it != std::sregex_iterator(); ++it) {
        field.values.push_back((*it)[1]);
      }
    }
    tables[heading].push_back(std::move(field));
  }
  return tables;
}

// Checks the object against its table, and the arrays in it against theirs; every object met
// is counted by its table's heading.
void CheckObject(const Json& object, const std::string& heading,
                 const std::map<std::string, std::vector<DocumentedField>>& schema,
                 std::map<std::string, int>& counts) {
  const std::vector<DocumentedField>& fields = schema.at(heading);
  ++counts[heading];
  ASSERT_EQ(object.kind, Json::Kind::kObject) << heading;
  ASSERT_EQ(object.object.size(), fields.size()) << heading;
  static const std::map<std::string, std::string> kArrays = {
      {"array of projects", "A project"},
      {"array of components", "A component"},
      {"array of procedures", "A procedure"}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& [name, value] = object.object[i];
    const DocumentedField& field = fields[i];
    SCOPED_TRACE(heading + "." + field.name);
    ASSERT_EQ(name, field.name);
    if (field.type == "integer") {
      ASSERT_EQ(value.kind, Json::Kind::kNumber);
      EXPECT_GE(value.number, 1);
      EXPECT_EQ(value.number, static_cast<double>(static_cast<long long>(value.number)));
    } else if (field.type == "string") {
      ASSERT_EQ(value.kind, Json::Kind::kString);
      EXPECT_FALSE(value.string.empty());
    } else if (field.type == "string or null") {
      ASSERT_TRUE(value.kind == Json::Kind::kString || value.kind == Json::Kind::kNull);
    } else if (field.type == "array of strings") {
      ASSERT_EQ(value.kind, Json::Kind::kArray);
      for (const Json& item : value.array) EXPECT_EQ(item.kind, Json::Kind::kString);
    } else {
      ASSERT_TRUE(kArrays.contains(field.type)) << "undocumented type " << field.type;
      ASSERT_EQ(value.kind, Json::Kind::kArray);
      for (const Json& item : value.array) {
        CheckObject(item, kArrays.at(field.type), schema, counts);
      }
    }
    if (!field.values.empty() && value.kind == Json::Kind::kString) {
      EXPECT_THAT(field.values, ::testing::Contains(value.string));
    }
  }
}

// What the drawn tree shows for each item: the JSON drawn again.
void Draw(const Json& document, std::string& out) {
  const auto line = [&](int depth, bool children, const std::string& text) {
    out += ' ' + std::string(static_cast<std::size_t>(depth) * 2, ' ') + (children ? '-' : ' ') +
           ' ' + text + '\n';
  };
  static const std::map<std::string, std::string> kSuffix = {{"Property Get", " (Property Get)"},
                                                             {"Property Let", " (Property Let)"},
                                                             {"Property Set", " (Property Set)"}};
  for (const Json& project : document["projects"].array) {
    const std::string& file = project["file"].string;
    line(0, true, project["name"].string + " (" + file.substr(file.rfind('\\') + 1) + ")");
    std::string folder;
    for (const Json& component : project["components"].array) {
      if (component["folder"].string != folder) {
        folder = component["folder"].string;
        line(1, true, folder);
      }
      const auto& procedures = component["procedures"].array;
      line(2, !procedures.empty(), component["name"].string);
      for (const Json& procedure : procedures) {
        const auto suffix = kSuffix.find(procedure["kind"].string);
        line(3, false, procedure["name"].string + (suffix == kSuffix.end() ? "" : suffix->second));
      }
    }
  }
}

using TreeOutlineTest = ProgramTest;

TEST_F(TreeOutlineTest, TheExamplesJsonFollowsTheDocumentedSchemaAndDrawsTheSameTree) {
  const std::string examples = (SourceDir() / "examples").string();
  ASSERT_EQ(Run({"tree", examples}), tools::kExitOk) << err.str();
  const std::string drawn = out.str();
  ASSERT_EQ(Run({"tree", "--json", examples}), tools::kExitOk) << err.str();
  ASSERT_FALSE(out.str().empty());
  EXPECT_EQ(out.str().back(), '\n');
  const Json document = ParseJson(out.str());

  const auto schema = DocumentedSchema();
  ASSERT_EQ(schema.size(), 4u) << "the four tables of docs/tree-json.md";
  std::map<std::string, int> counts;
  CheckObject(document, "The document", schema, counts);
  EXPECT_EQ(document["version"].number, 1);
  EXPECT_EQ(counts["A project"], 4);  // the locked one is not shown
  EXPECT_GT(counts["A procedure"], 100);

  std::string redrawn;
  Draw(document, redrawn);
  EXPECT_EQ(redrawn, drawn);
}

// The same items as the JSON, one a line, nine fields each; a script finds a file's lines.
TEST_F(TreeOutlineTest, ListGivesEachItemOnALineOfNineFields) {
  ASSERT_EQ(Run({"tree", "--list", Example("excel-budget")}), tools::kExitOk) << err.str();
  std::istringstream lines(out.str());
  std::vector<std::string> report;
  int items = 0;
  for (std::string line; std::getline(lines, line);) {
    ++items;
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (line.ends_with('\t')) fields.emplace_back();
    ASSERT_EQ(fields.size(), 9u) << line;
    if (fields[3] == "modReport") report.push_back(line);
  }
  const std::string file =
      (std::filesystem::path(Example("excel-budget")) / "modReport.bas").string();
  EXPECT_THAT(
      report,
      ElementsAreArray({
          "component\tModule\tBudgetTool\tmodReport\t\t\t" + file + "\t\t",
          "procedure\tDeclarations\tBudgetTool\tmodReport\t(Declaration)\t\t" + file + "\t2\t5",
          "procedure\tSub\tBudgetTool\tmodReport\tAddExpense\tPublic\t" + file + "\t21\t34",
          "procedure\tSub\tBudgetTool\tmodReport\tPrintSummary\tPublic\t" + file + "\t37\t45",
          "procedure\tProperty Get\tBudgetTool\tmodReport\tReportTitle\tPublic\t" + file +
              "\t8\t14",
          "procedure\tProperty Let\tBudgetTool\tmodReport\tReportTitle\tPublic\t" + file +
              "\t16\t18",
      }));
  ASSERT_EQ(Run({"tree", "--json", Example("excel-budget")}), tools::kExitOk);
  const Json document = ParseJson(out.str());
  int json = 0;
  for (const Json& project : document["projects"].array) {
    ++json;
    for (const Json& component : project["components"].array) {
      json += 1 + static_cast<int>(component["procedures"].array.size());
    }
  }
  EXPECT_EQ(items, json);
}

// A declarations section only where the module counts declaration lines, and never a last line
// before the first.
TEST_F(TreeOutlineTest, ADeclarationsSectionOnlyWhereTheModuleHasDeclarationLines) {
  Write("p/Blank.bas", "Attribute VB_Name = \"Blank\"\r\n\r\n  \r\n\r\n");
  Write("p/Remarks.bas", "Attribute VB_Name = \"Remarks\"\r\n\r\n' only a remark\r\n\r\n");
  Write("p/Empty.cls",
        "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
        "Attribute VB_Name = \"Empty\"\r\n\r\n\r\n");
  const std::string folder = (dir() / "p").string();
  ASSERT_EQ(Run({"tree", "--list", folder}), tools::kExitOk) << err.str();
  std::vector<std::string> procedures;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("procedure\t")) continue;
    procedures.push_back(line.substr(line.find("\t", 10) + 1));
  }
  const std::string remarks = (dir() / "p" / "Remarks.bas").string();
  EXPECT_THAT(procedures,
              ElementsAreArray({"VBAProject\tRemarks\t(Declaration)\t\t" + remarks + "\t2\t3"}));
  ASSERT_EQ(Run({"tree", "-n", folder}), tools::kExitOk) << err.str();
  EXPECT_THAT(out.str(), ::testing::HasSubstr("       Blank\n"));
  EXPECT_THAT(out.str(), ::testing::HasSubstr("       Empty\n"));
}

// Names that the project's host refuses but Access gives (a folder without project.ini is
// Excel's) are shown with a note naming the rule (-v each; summed up by default, with the
// suggestion of --host Access); a name no host gives is still left out.
TEST_F(TreeOutlineTest, NamesAnotherHostAllowsAreShownWithANoteNamingTheRule) {
  const std::string longName = "frmCustomerAccountsPaymentHistory";  // 33 letters
  Write("p/_config_Application.bas",
        "Attribute VB_Name = \"_config_Application\"\r\nSub Setup()\r\nEnd Sub\r\n");
  Write("p/Long.bas", "Attribute VB_Name = \"" + longName + "\"\r\nSub Go()\r\nEnd Sub\r\n");
  Write("p/Bad.bas", "Attribute VB_Name = \"Bad!Name\"\r\nSub Gone()\r\nEnd Sub\r\n");
  const std::string folder = (dir() / "p").string();
  EXPECT_EQ(Run({"tree", folder}), tools::kExitFailed);
  EXPECT_THAT(err.str(), ::testing::HasSubstr(
                             "trevlin tree: note: 2 components whose names only Access allows, "
                             "shown all the same (-v shows each)\n"));
  EXPECT_THAT(err.str(), ::testing::HasSubstr("--host Access reads it as Access does\n"));
  EXPECT_EQ(Run({"tree", "-v", folder}), tools::kExitFailed);
  EXPECT_THAT(out.str(), ::testing::HasSubstr("     - _config_Application\n         Setup\n"));
  EXPECT_THAT(out.str(), ::testing::HasSubstr("     - " + longName + "\n         Go\n"));
  EXPECT_THAT(out.str(), ::testing::Not(::testing::HasSubstr("Gone")));
  const auto file = [&](const char* name) { return (dir() / "p" / name).string(); };
  EXPECT_THAT(err.str(),
              ::testing::HasSubstr("trevlin tree: note: " + file("_config_Application.bas") +
                                   " line 1: Excel refuses the name: "
                                   "_config_Application does not start with a letter; shown all "
                                   "the same, as Access allows it\n"));
  EXPECT_THAT(err.str(), ::testing::HasSubstr("trevlin tree: note: " + file("Long.bas") +
                                              " line 1: Excel refuses the name: "));
  EXPECT_THAT(err.str(), ::testing::HasSubstr("trevlin tree: " + file("Bad.bas") + " line 1: "));
}

// One row a file of tests/fixtures/reading: what the editor would import, and nothing stricter.
struct ReadingCase {
  std::string file;       // from the fixture folder, with slashes
  std::string component;  // its name in the project
  std::string type;
  std::vector<std::string> procedures;  // kind name scope first-last, in the module's order
};

TEST_F(TreeOutlineTest, TheReadingCasesOpenWithEveryComponentAndProcedure) {
  const std::vector<ReadingCase> cases = {
      // Access names a form's module after the form: 35 letters.
      {"Form_frmAccountProfile_RelAccts_Sub.cls",
       "Form_frmAccountProfile_RelAccts_Sub",
       "Document",
       {"Declarations (Declaration) 10-10", "Sub Form_Load Private 12-13"}},
      // 31 letters, 33 bytes of UTF-8 (a byte-order mark: UTF-8 whatever the code page).
      {"Module_Macros_Génère_copy_model.bas",
       "Module_Macros_Génère_copy_model",
       "Module",
       {"Declarations (Declaration) 2-3", "Sub Générer Public 5-6"}},
      // Both branches of an #If define the same functions.
      {"Platform.bas",
       "Platform",
       "Module",
       {"Declarations (Declaration) 2-4", "Function PathSeparator Public 5-7",
        "Function HomeFolder Public 9-11", "Sub AfterTheBranches Public 22-23"}},
      // A stamp line and a blank line before the header.
      {"StampLine.bas",
       "StampLine",
       "Module",
       {"Declarations (Declaration) 4-4", "Sub Stamped Public 6-7"}},
      // Big5 (codepage 950 in project.ini), in a subfolder.
      {"src/Modules/modBig5.bas",
       "modBig5",
       "Module",
       {"Declarations (Declaration) 2-3", "Sub 測試 Public 5-7"}},
      // A name that is taken is renamed as Import does.
      {"src/Old/Platform.bas",
       "Platform1",
       "Module",
       {"Declarations (Declaration) 2-2", "Sub OldCopy Public 4-5"}},
      // A class without Attribute VB_Name is named after its file.
      {"NoName.cls",
       "NoName",
       "Class",
       {"Declarations (Declaration) 9-9", "Property Get Size Friend 11-12"}},
      // A stamp line before the class's VERSION block.
      {"StampedClass.cls",
       "StampedClass",
       "Class",
       {"Declarations (Declaration) 11-11", "Function Hidden Private 13-14"}},
      {"src/Classes/clsThing.cls",
       "clsThing",
       "Class",
       {"Declarations (Declaration) 10-10", "Property Let Value Public 12-13"}},
  };
  const std::filesystem::path fixture = SourceDir() / "tests" / "fixtures" / "reading";
  ASSERT_EQ(Run({"tree", "--list", "--order", "source", fixture.string()}), tools::kExitOk)
      << err.str();

  std::vector<std::string> expected{"project\tExcel\tReading\t\t\t\t" + fixture.string() + "\t\t"};
  for (const ReadingCase& c : cases) {
    // As the program joins them: the folder as given, the file's own path with the system's
    // separators.
    const std::string path = vba::PathToUtf8(fixture / vba::PathFromUtf8(c.file).make_preferred());
    expected.push_back("component\t" + c.type + "\tReading\t" + c.component + "\t\t\t" + path +
                       "\t\t");
    for (const std::string& procedure : c.procedures) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(procedure, m,
                                   std::regex(R"(((?:Property )?\S+) (\S+) ?(\S*) (\d+)-(\d+))")));
      expected.push_back("procedure\t" + m[1].str() + "\tReading\t" + c.component + "\t" +
                         m[2].str() + "\t" + m[3].str() + "\t" + path + "\t" + m[4].str() + "\t" +
                         m[5].str());
    }
  }
  // The subfolder with a project.ini of its own is a project of its own.
  const std::string nested = (fixture / "nested").string();
  const std::string module = (fixture / "nested" / "modNested.bas").string();
  expected.push_back("project\tExcel\tNested\t\t\t\t" + nested + "\t\t");
  expected.push_back("component\tModule\tNested\tmodNested\t\t\t" + module + "\t\t");
  expected.push_back("procedure\tSub\tNested\tmodNested\tInItsOwnProject\tPublic\t" + module +
                     "\t2\t3");

  std::vector<std::string> listed;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) listed.push_back(line);
  EXPECT_THAT(listed, ElementsAreArray(expected));
  // The notes, one of each kind; the Access form's module among Excel's says what would read it
  // as Access does.
  EXPECT_EQ(err.str(), "trevlin tree: note: " + fixture.string() +
                           ": the project Reading is read as Excel's, but " +
                           (fixture / "Form_frmAccountProfile_RelAccts_Sub.cls").string() +
                           ": Option Compare Database, which only Access knows: --host Access "
                           "reads it as Access does\n"
                           "trevlin tree: note: " +
                           (fixture / "NoName.cls").string() +
                           ": no Attribute VB_Name: named NoName after the file\n"
                           "trevlin tree: note: " +
                           (fixture / "src" / "Old" / "Platform.bas").string() +
                           " line 1: a component named Platform is in the project already: named "
                           "Platform1, as Import does\n" +
                           TreeSummary("2 projects", "10 components", "0 files"));
}

}  // namespace
}  // namespace trevlin::testing
