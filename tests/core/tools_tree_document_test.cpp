// trevlin tree on Office documents: the tree of the project inside, one message naming the file
// for a document that cannot be read, the rest shown all the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/core/tools_fixture.h"
#include "tests/fixtures/document_writer.h"

namespace trevlin::testing {
namespace {

using ::testing::HasSubstr;

using TreeDocumentTest = ProgramTest;

test::ProjectContents Shop() {
  test::ProjectContents project;
  project.name = "Shop";
  project.modules = {
      test::Module("ThisDocument", 100,
                   test::ModuleSource("ThisDocument",
                                      "Attribute VB_Base = "
                                      "\"1Normal.ThisDocument\"\r\n",
                                      "Private Sub Document_Open()\r\nEnd Sub\r\n")),
      test::Module("Orders", 1,
                   test::ModuleSource("Orders", "",
                                      "Public Sub Place()\r\nEnd Sub\r\n"
                                      "Public Function Total() As Double\r\nEnd Function\r\n")),
  };
  return project;
}

TEST_F(TreeDocumentTest, ShowsTheProjectOfEachDocumentAndNamesTheOnesThatCannotBeRead) {
  const std::string docm = Write("Shop.docm", test::OpenXmlDocument(Shop(), "word"));
  const std::string doc = Write("Shop97.doc", test::BinaryDocument(Shop(), "Macros"));
  const std::string ppt =
      Write("Deck.ppt", test::CompoundFileBytes({{"PowerPoint Document", "p"}}));
  const std::string locked = [&] {
    test::ProjectContents project = Shop();
    project.name = "Vault";
    project.locked = true;
    return Write("Vault.xlsm", test::OpenXmlDocument(project));
  }();
  EXPECT_EQ(Run({"tree", docm, doc, ppt, locked}), tools::kExitFailed);
  // The project's text shows what follows the file name's last backslash, the whole path where
  // paths have none.
  const auto tree = [](const std::string& path) {
    return " - Shop (" + path.substr(path.rfind('\\') + 1) +
           ")\n"
           "   - Microsoft Word Objects\n"
           "     - ThisDocument\n"
           "         Document_Open\n"
           "   - Modules\n"
           "     - Orders\n"
           "         Place\n"
           "         Total\n";
  };
  // The Open XML and the binary document hold the same project.
  EXPECT_EQ(out.str(), tree(docm) + tree(doc));
  EXPECT_THAT(err.str(), HasSubstr("trevlin tree: " + ppt + ": a binary PowerPoint presentation"));
  EXPECT_THAT(err.str(), HasSubstr("trevlin tree: note: " + locked +
                                   ": the project Vault is locked for viewing"));
}

TEST_F(TreeDocumentTest, AModuleThatCannotBeReadIsReportedWithTheDocument) {
  test::ProjectContents project = Shop();
  project.modules[1].write_stream = false;
  const std::string docm = Write("Shop.docm", test::OpenXmlDocument(project, "word"));
  EXPECT_EQ(Run({"tree", docm}), tools::kExitFailed);
  EXPECT_THAT(out.str(), HasSubstr("ThisDocument"));
  EXPECT_EQ(err.str(), "trevlin tree: " + docm +
                           ": module Orders: its stream Orders is not in the VBA storage\n" +
                           TreeSummary("1 project", "1 component", "1 file"));
}

// A document's modules have no file of their own: the path names the document and the module,
// and the lines are the module's own, from 1, as the editor shows them (a hidden attribute line
// counts none).
TEST_F(TreeDocumentTest, ModulesOfADocumentHaveTheirOwnLinesAndAPathNamingTheDocument) {
  test::ProjectContents project;
  project.name = "Book";
  project.modules = {test::Module(
      "modMain", 1,
      test::ModuleSource("modMain", "",
                         "Option Explicit\r\n\r\nPublic Function Answer() As Long\r\n"
                         "Attribute Answer.VB_Description = \"The answer\"\r\n"
                         "    Answer = 42\r\nEnd Function\r\nSub After()\r\nEnd Sub\r\n"))};
  const std::string xlsm = Write("Book.xlsm", test::OpenXmlDocument(project));
  ASSERT_EQ(Run({"tree", "--json", xlsm}), tools::kExitOk) << err.str();
  // Named as if the document were a folder, with the system's separator (escaped in JSON).
  std::string path = (std::filesystem::path(xlsm) / "modMain").string();
  for (std::size_t at = 0; (at = path.find('\\', at)) != std::string::npos; at += 2) {
    path.insert(at, 1, '\\');
  }
  EXPECT_THAT(out.str(), HasSubstr("\"path\":\"" + path + "\""));
  EXPECT_THAT(out.str(),
              HasSubstr("{\"name\":\"(Declaration)\",\"kind\":\"Declarations\",\"scope\":null,"
                        "\"first\":1,\"last\":1},{\"name\":\"After\",\"kind\":\"Sub\",\"scope\":"
                        "\"Public\",\"first\":6,\"last\":7},{\"name\":\"Answer\",\"kind\":"
                        "\"Function\",\"scope\":\"Public\",\"first\":3,\"last\":5}"));
  ASSERT_EQ(Run({"tree", "-n", xlsm}), tools::kExitOk) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("Answer  3-5\n"));
}

// Bytes that are no characters of the code page lose only themselves: the tree is shown whole,
// with a note; a module that cannot be read at all still fails.
TEST_F(TreeDocumentTest, AModuleWithBytesOutsideItsCodePageIsShownWithANote) {
  test::ProjectContents project = Shop();
  // 0xFF is no byte of UTF-8; the source is as stored.
  project.code_page = 65001;
  project.modules[1].source =
      "Attribute VB_Name = \"Orders\"\r\nPublic Sub Place()\r\n    ' \xFF\r\nEnd Sub\r\n";
  const std::string docm = Write("Shop.docm", test::OpenXmlDocument(project, "word"));
  EXPECT_EQ(Run({"tree", docm}), tools::kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("         Place\n"));
  EXPECT_EQ(err.str(), "trevlin tree: note: " + docm +
                           ": module Orders: its source holds bytes that are no characters of "
                           "code page 65001, shown as U+FFFD\n" +
                           TreeSummary("1 project", "2 components", "0 files"));
}

}  // namespace
}  // namespace trevlin::testing
