// Office documents opened by the scenario language's open command, with the add-in building its
// tree from them, and the document untouched by a session that edits its project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

#include "scenario/scenario_runner.h"
#include "tests/fixtures/document_writer.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;

class DocumentScenario : public ::testing::Test {
 protected:
  DocumentScenario() {
    std::random_device random;
    do {
      dir_ = fs::temp_directory_path() / ("trevlin-document-scenario-" + std::to_string(random()));
    } while (!fs::create_directory(dir_));
  }
  ~DocumentScenario() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  scenario::ScenarioResult Run(std::string_view text) const {
    return scenario::RunScenario("document.scn", text, dir_, tools::SimulatedTrevlin());
  }

  fs::path dir_;
};

test::ProjectContents Ledger() {
  test::ProjectContents project;
  project.name = "Ledger";
  project.modules = {
      test::Module("ThisWorkbook", 100,
                   test::ModuleSource("ThisWorkbook",
                                      "Attribute VB_Base = "
                                      "\"0{00020819-0000-0000-C000-000000000046}\"\r\n",
                                      "Private Sub Workbook_Open()\r\nEnd Sub\r\n")),
      test::Module("Posting", 1,
                   test::ModuleSource("Posting", "",
                                      "Option Explicit\r\nPublic Sub Post()\r\nEnd Sub\r\n"
                                      "Public Function Balance() As Double\r\nEnd Function\r\n")),
      test::Module("Account", 2, test::ModuleSource("Account", "", "Public Name As String\r\n")),
  };
  return project;
}

TEST_F(DocumentScenario, OpenTakesADocumentAndTheTreeShowsItsProject) {
  Write("Ledger.xlsm", test::OpenXmlDocument(Ledger()));
  const std::string before = Read("Ledger.xlsm");
  std::string script = R"(open Ledger.xlsm
start
wait 500
expand "Ledger(__FILE__)..Modules"
expand "Ledger(__FILE__)..Posting"
expect tree <<END
 - Ledger (__TEXT__)
   + Microsoft Excel Objects
   - Modules
     - Posting
         (Declaration)
         Balance
         Post
   + Class Modules
END
code Ledger Posting <<END
Sub Changed()
End Sub
END
add Ledger module Added
remove Ledger Account
)";
  // Node keys hold the project's FileName, the document's absolute path; the project's text
  // shows what follows its last backslash: the whole path where paths have none.
  const std::string file = (dir_ / "Ledger.xlsm").string();
  const std::string text = file.substr(file.find_last_of('\\') + 1);
  for (const auto& [placeholder, value] :
       {std::pair{"__FILE__", file}, std::pair{"__TEXT__", text}}) {
    for (size_t at = script.find(placeholder); at != std::string::npos;
         at = script.find(placeholder)) {
      script.replace(at, 8, value);
    }
  }
  const scenario::ScenarioResult result = Run(script);
  ASSERT_TRUE(result.passed()) << scenario::FormatFailure(result.name, *result.failure)
                               << result.output;
  EXPECT_EQ(Read("Ledger.xlsm"), before);
}

TEST_F(DocumentScenario, ABrokenDocumentFailsTheOpenCommandNamingTheFile) {
  Write("Broken.xlsm", "PK\x03\x04 not a package");
  const scenario::ScenarioResult result = Run("open Broken.xlsm\n");
  ASSERT_FALSE(result.passed());
  EXPECT_NE(scenario::FormatFailure(result.name, *result.failure).find("Broken.xlsm"),
            std::string::npos)
      << scenario::FormatFailure(result.name, *result.failure);
}

}  // namespace
}  // namespace trevlin::testing
