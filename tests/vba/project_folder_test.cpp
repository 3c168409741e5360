// Tests of reading a folder of component files as a project: order, manifest, problems, and
// the example projects that ship with the sources.
#include "vba/files/project_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/vba/files_fixture.h"
#include "vba/files/component_name.h"
#include "vba/files/file_error.h"
#include "vba/files/parallel_for.h"

namespace trevlin::vba {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// Only the attribute line names the module, so a test can give a file one name and the module in
// it another, as the many-files test does with m1009.bas holding module m1008. The text has no
// VERSION header even when it is written to a .cls file.
std::string Module(std::string_view name) {
  return "Attribute VB_Name = \"" + std::string(name) + "\"\r\nOption Explicit\r\n";
}

// Keeps the order of project.components, so an ElementsAre on the result checks the reading order
// as well as the set of files.
std::vector<std::string> FileNames(const ProjectFolder& project) {
  std::vector<std::string> names;
  for (const FolderComponent& c : project.components) names.push_back(c.file_name);
  return names;
}

// Flattens each problem to "file -> number description" for one-line comparison. Notes are not
// filtered out, so an IsEmpty on the result rules out notes as well as errors.
std::vector<std::string> Descriptions(const ProjectFolder& project) {
  std::vector<std::string> texts;
  for (const FileProblem& p : project.problems) {
    texts.push_back(p.file_name + " -> " + std::to_string(p.error.number) + " " +
                    p.error.description);
  }
  return texts;
}

TEST(ProjectFolderTest, ReadsTheFolderInFileNameOrderWithoutRegardToCase) {
  TempFolder folder;
  folder.Write("b.bas", Module("B"));
  // Ä is the bytes C3 84 and ä is C3 A4, so a plain byte sort, or one that folds only ASCII
  // letters, would put Äc.bas before äb.bas. The expected order is the reverse, which needs case
  // folding beyond ASCII.
  folder.Write("Äc.bas", Module("Ac"));
  folder.Write("äb.bas", Module("Ab"));
  folder.Write("A.CLS", Module("A"));
  // The form's text never mentions c.frx. The check on components[2] shows that the binary beside
  // it is attached by its base name, and c.frx does not become a component of its own.
  folder.Write("c.Frm", "VERSION 5.00\r\nBegin VB.Form C\r\nEnd\r\nAttribute VB_Name = \"C\"\r\n");
  folder.Write("c.frx", "blob");
  folder.Write("d.dsr",
               "Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} D\r\nEnd\r\n"
               "Attribute VB_Name = \"D\"\r\n");
  // A file with an unknown extension is passed over in silence: it is neither a component nor a
  // problem.
  folder.Write("notes.txt", "not a component");
  std::filesystem::create_directory(folder / "sub");
  folder.Write("sub/Nested.bas", Module("Nested"));
  std::filesystem::create_directory(folder / ".git");
  folder.Write(".git/Hidden.bas", Module("Hidden"));
  std::filesystem::create_directory(folder / "own");
  folder.Write("own/project.ini", "name = Own\r\n");
  folder.Write("own/Apart.bas", Module("Apart"));
  // A directory whose name ends like a module's must give neither a component nor a failed read.
  std::filesystem::create_directory(folder / "Folder.bas");

  const ProjectFolder project = ReadProjectFolder(folder.path());
  // The folder's own files, then each subfolder's.
  EXPECT_THAT(FileNames(project),
              ElementsAre("A.CLS", "b.bas", "c.Frm", "d.dsr", "äb.bas", "Äc.bas",
                          PathToUtf8(PathFromUtf8("sub") / "Nested.bas")));
  EXPECT_THAT(Descriptions(project), IsEmpty());
  // A hidden folder is not entered; one with a project.ini of its own is a project apart.
  EXPECT_THAT(project.nested, ElementsAre(folder / "own"));
  // The indexes follow the order checked above: 0 is A.CLS, 1 b.bas, 2 c.Frm, 3 d.dsr. A new file
  // that sorts before these shifts them.
  EXPECT_EQ(project.components[2].component.frx, "blob");
  EXPECT_EQ(project.components[3].component.type, host::vbext_ct_ActiveXDesigner);
}

// An empty folder is a valid project with no components and no problems, not an error.
TEST(ProjectFolderTest, WithoutAManifestTheProjectTakesTheDefaults) {
  TempFolder folder;
  const ProjectFolder project = ReadProjectFolder(folder.path());
  EXPECT_EQ(project.manifest.name, "VBAProject");
  EXPECT_EQ(project.manifest.host, "Excel");
  EXPECT_FALSE(project.manifest.locked);
  // With no file given, the manifest's file is the folder itself, made absolute and stored as
  // UTF-8. It therefore goes through PathFromUtf8 before it is compared as a path.
  EXPECT_EQ(PathFromUtf8(project.manifest.file_name), std::filesystem::absolute(folder.path()));
  EXPECT_TRUE(PathFromUtf8(project.manifest.file_name).is_absolute());
  // The host stands second in the references. Excel is there because it is the default host; the
  // manifest test below gets Word in the same place.
  EXPECT_THAT(project.manifest.References(), ElementsAre("VBA", "Excel", "stdole", "Office"));
  EXPECT_THAT(project.components, IsEmpty());
  EXPECT_THAT(project.problems, IsEmpty());
}

TEST(ProjectFolderTest, TheDefaultFileIsTheFoldersAbsolutePathHoweverItIsNamed) {
  TempFolder folder;
  const ProjectFolder plain = ReadProjectFolder(folder.path());
  // Appending "" to a path adds a trailing separator, and the next case adds a "." step too. Both
  // name the same folder, and since file_name is compared as a string, the spelling must come out
  // identical, not merely equivalent.
  EXPECT_EQ(ReadProjectFolder(folder.path() / "").manifest.file_name, plain.manifest.file_name);
  EXPECT_EQ(ReadProjectFolder(folder.path() / "." / "").manifest.file_name,
            plain.manifest.file_name);
}

TEST(ProjectFolderTest, ReadsTheManifest) {
  TempFolder folder;
  // Covers the lenient side of the format: both comment signs, a blank line, a key in capitals,
  // spaces around key and value, and YES for yes. The space inside "Budget 2026" must survive the
  // trimming. The lone byte F6 is not valid UTF-8 and has to be read as ö, as in Windows-1252. The
  // escape ends before "rg" only because r is not a hex digit.
  folder.Write("project.ini",
               "# The budget\r\n"
               "; written by hand\r\n"
               "\r\n"
               "name = BudgetTool\r\n"
               "  FILE=C:\\Users\\J\xF6rg\\Budget 2026.xlsm  \r\n"
               "host = Word\r\n"
               "locked = YES\r\n");
  folder.Write("Module1.bas", Module("Module1"));
  const ProjectFolder project = ReadProjectFolder(folder.path());
  EXPECT_THAT(Descriptions(project), IsEmpty());
  EXPECT_EQ(project.manifest,
            (ProjectManifest{"BudgetTool", "C:\\Users\\Jörg\\Budget 2026.xlsm", "Word", true}));
  EXPECT_THAT(project.manifest.References(), ElementsAre("VBA", "Word", "stdole", "Office"));
  ASSERT_EQ(project.components.size(), 1u);  // a locked project's components are read all the same
}

TEST(ProjectFolderTest, ReadsAUtf8Manifest) {
  TempFolder folder;
  // The manifest is found whatever the case of its name, and a bare line feed ends a line too.
  // Here ö is the two bytes C3 B6, so the reader has to tell UTF-8 from the single-byte text of
  // the test above.
  folder.Write("Project.INI", "file = C:\\Users\\Jörg\\Übersicht.xlsm\n");
  EXPECT_EQ(ReadProjectFolder(folder.path()).manifest.file_name, "C:\\Users\\Jörg\\Übersicht.xlsm");
}

TEST(ProjectFolderTest, ABadManifestLineIsAProblemAndTheProjectStillOpens) {
  TempFolder folder;
  folder.Write("project.ini",
               "name = Planung\r\n"
               "colour = blue\r\n"
               "host Access\r\n"
               "locked = maybe\r\n"
               "name = Other\r\n"
               "host =\r\n"
               "[project]\r\n");
  folder.Write("Module1.bas", Module("Module1"));
  const ProjectFolder project = ReadProjectFolder(folder.path());
  EXPECT_EQ(project.manifest.name, "Planung");
  EXPECT_EQ(project.manifest.host, "Excel");
  EXPECT_FALSE(project.manifest.locked);
  EXPECT_THAT(Descriptions(project),
              ElementsAre("project.ini -> 321 project.ini line 2: unknown key colour (the keys are "
                          "name, file, host, locked, codepage)",
                          "project.ini -> 321 project.ini line 3: expected key = value",
                          "project.ini -> 321 project.ini line 4: locked is yes or no, not maybe",
                          "project.ini -> 321 project.ini line 5: name is given twice; the first "
                          "one counts",
                          "project.ini -> 321 project.ini line 6: host has no value",
                          "project.ini -> 321 project.ini line 7: expected key = value"));
  EXPECT_EQ(project.components.size(), 1u);
}

TEST(ProjectFolderTest, AManifestThatIsNotTextLeavesEveryDefault) {
  TempFolder folder;
  // The explicit length is needed because a string built from the bare literal would end at the
  // NUL. The 12 bytes are the 10 of the first line, the NUL and a carriage return.
  folder.Write("project.ini", std::string("name = X\r\n\0\r\n", 12));
  const ProjectFolder project = ReadProjectFolder(folder.path());
  EXPECT_EQ(project.manifest.name, "VBAProject");
  EXPECT_THAT(Descriptions(project),
              ElementsAre("project.ini -> 321 project.ini line 2: control character 0x00 (not a "
                          "text file)"));
}

TEST(ProjectFolderTest, OneBrokenFileNeverStopsTheOthers) {
  TempFolder folder;
  folder.Write("a.bas", Module("A"));
  folder.Write("b.bas", "Option Explicit\r\n\x03\r\n");
  folder.Write("c.cls", Module("C"));
  folder.Write("d.frm",
               "VERSION 5.00\r\nBegin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} D\r\n"
               "   OleObjectBlob   =   \"d.frx\":0000\r\nEnd\r\nAttribute VB_Name = \"D\"\r\n");
  // The length of 26 is 25 bytes for the attribute line with its line end, plus the NUL that the
  // literal alone would lose.
  folder.Write("e.bas", std::string("Attribute VB_Name = \"E\"\r\n\0", 26));
  folder.Write("f.bas", Module("F"));
  const ProjectFolder project = ReadProjectFolder(folder.path());
  // A file with a problem yields no component at all, not a partial one, and its good neighbours
  // keep their order.
  EXPECT_THAT(FileNames(project), ElementsAre("a.bas", "c.cls", "f.bas"));
  EXPECT_THAT(Descriptions(project),
              ElementsAre("b.bas -> 321 b.bas line 2: control character 0x03 (not a text file)",
                          "d.frm -> 53 d.frm line 3: d.frx not found beside the form",
                          "e.bas -> 321 e.bas line 2: control character 0x00 (not a text file)"));
}

// Names by the rules of their kind and host: a VBA identifier of at most 31 letters (counted as
// characters), and in Access the names Access gives its objects.
TEST(ProjectFolderTest, NamesFollowTheRulesOfTheirKindAndHost) {
  struct Case {
    std::string name;
    int32_t type;
    std::string host;
    std::string problem;  // empty: a valid name
  };
  constexpr int32_t kModule = host::vbext_ct_StdModule;
  constexpr int32_t kDocument = host::vbext_ct_Document;
  // At 35 characters this is over the 31 allowed for a module, yet it is valid as a document in
  // both hosts below.
  const std::string long35 = "Form_frmAccountProfile_RelAccts_Sub";
  // The cases sit on the limits. The first name has 31 characters but 33 bytes in UTF-8, as é and
  // è take two each, so counting bytes would refuse it; one more character makes 32 and fails. In
  // Access the prefix is not counted: "Report_" and 64 letters pass although the whole is 71 long.
  // The host is matched without regard to case, as "access" shows.
  const Case cases[] = {
      {"Module_Macros_Génère_copy_model", kModule, "Excel", ""},
      {"Module_Macros_Génère_copy_model2", kModule, "Excel",
       "Module_Macros_Génère_copy_model2 has 32 letters; a module name has at most 31"},
      {"_Helpers", kModule, "Excel", "_Helpers does not start with a letter"},
      {"1st", kModule, "Word", "1st does not start with a letter"},
      {"my-module", kModule, "Excel",
       "my-module holds \"-\"; a module name has only letters, digits and underscores"},
      {long35, kDocument, "Excel", ""},
      {long35, kDocument, "Access", ""},
      {"Report_" + std::string(64, 'r'), kDocument, "Access", ""},
      {"Report_" + std::string(65, 'r'), kDocument, "Access",
       "Report_" + std::string(65, 'r') + " has 65 letters; an Access name has at most 64"},
      {"Form_", kDocument, "Access", "Form_ names no form or report after its prefix"},
      {"_Helpers", kModule, "access", ""},
      {"Utility Functions", kModule, "Access", ""},
      {std::string(40, 'a'), kModule, "Access", ""},
      {"Orders.Old", kModule, "Access",
       "Orders.Old holds \".\", which Access does not allow in a name"},
      {" Lead", kModule, "Access", " Lead starts with a space"},
      {"", kModule, "Excel", "the name is empty"},
  };
  for (const Case& c : cases) {
    // A valid name gives no value, which value_or turns into the empty string that marks a valid
    // case in the table.
    EXPECT_EQ(ComponentNameProblem(c.name, c.type, c.host).value_or(""), c.problem)
        << c.name << " in " << c.host;
  }
}

// A folder of many files is read on several threads; the result is the one-thread result: the
// folder's order, the problems by file, the renaming in order.
TEST(ProjectFolderTest, AFolderOfManyFilesReadsInItsOwnOrder) {
  TempFolder folder;
  std::vector<std::string> expected;
  // The numbers run from 1000 to 1299, all of four digits, so the order by name is also the order
  // by number.
  for (int i = 0; i < 300; ++i) {
    const std::string name = "m" + std::to_string(1000 + i);
    // True for i = 7, 57, 107, 157, 207 and 257: six broken files, which never enter the expected
    // list.
    if (i % 50 == 7) {
      folder.Write(name + ".bas", "Attribute VB_Name = \"x\"\r\n\x01\r\n");
      continue;
    }
    // Every tenth file names a module that an earlier one has.
    const std::string module = i % 10 == 9 ? "m" + std::to_string(1000 + i - 1) : name;
    // The file keeps its own name and only the module name repeats. A repeated name belongs to a
    // file ending in 8 and the broken ones end in 7, so each of the 30 repeats meets an earlier
    // module that was really read.
    folder.Write(name + ".bas", Module(module));
    expected.push_back(name + ".bas");
  }
  const ProjectFolder project = ReadProjectFolder(folder.path());
  EXPECT_THAT(FileNames(project), ::testing::ElementsAreArray(expected));
  ASSERT_EQ(project.components.size(), expected.size());
  // m1000 to m1006 take indexes 0 to 6, the broken m1007 takes none and m1008 is 7, so m1009.bas
  // is at 8. Its module name m1008 is already in use and gets a 1 appended.
  EXPECT_EQ(project.components[8].component.name, "m10081");  // m1009.bas, after m1007.bas
  std::vector<std::string> problems;
  // Renamings are reported in the same list as notes, so they are skipped here to leave the files
  // that failed.
  for (const FileProblem& problem : project.problems) {
    if (!problem.note) problems.push_back(problem.file_name);
  }
  EXPECT_THAT(problems, ElementsAre("m1007.bas", "m1057.bas", "m1107.bas", "m1157.bas", "m1207.bas",
                                    "m1257.bas"));
  EXPECT_EQ(project.problems.size(), 6u + 30u) << "and a note for each renamed module";
}

TEST(ProjectFolderTest, ParallelWorkDoesEveryItemOnceAndThenThrowsWhatFailed) {
  std::vector<std::atomic<int>> done(1000);
  // A plain vector without a lock: the test counts on ParallelFor never running two progress calls
  // at once.
  std::vector<size_t> reported;
  const auto run = [&] {
    ParallelFor(
        done.size(), 4,
        [&](size_t item, size_t worker) {
          // ASSERT_LT returns from this lambda only, not from the test, and needs the lambda to
          // return void.
          ASSERT_LT(worker, 4u);
          // Counted before the throw, so item 500 also ends at 1 in the check below.
          ++done[item];
          if (item == 500) throw std::runtime_error("item 500");
        },
        [&](size_t finished) { reported.push_back(finished); });
  };
  // The exception thrown in a worker's item must reach the caller of ParallelFor with its type
  // kept.
  EXPECT_THROW(run(), std::runtime_error);
  // One failing item must not cancel the rest, and no item may run twice.
  for (const std::atomic<int>& count : done) EXPECT_EQ(count, 1);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  ASSERT_FALSE(reported.empty());
  // The last report is the full 1000, so the item that threw counts as finished too.
  EXPECT_EQ(reported.back(), done.size());
}

TEST(ProjectFolderTest, RaisesPathNotFoundForAFolderThatIsNotThere) {
  TempFolder folder;
  folder.Write("Module1.bas", Module("Module1"));
  const Error missing = RaisedBy([&] { ReadProjectFolder(folder / "missing"); });
  EXPECT_EQ(missing.number, err::kPathNotFound);
  EXPECT_EQ(missing.description, PathToUtf8(folder / "missing") + ": no such folder");
  // A path that exists but is a file gets the same error number as one that does not exist.
  EXPECT_EQ(RaisedBy([&] { ReadProjectFolder(folder / "Module1.bas"); }).number,
            err::kPathNotFound);
}

// The example projects are what the editor would export, so each opens without a problem and
// every file exports back to its own bytes.
TEST(ProjectFolderTest, OpensEveryExampleProjectAndExportsItByteForByte) {
  const char* source = std::getenv("TREVLIN_SOURCE_DIR");
  if (source == nullptr) GTEST_SKIP() << "TREVLIN_SOURCE_DIR is not set (ctest sets it)";
  const std::filesystem::path examples = PathFromUtf8(source) / "examples";
  // Each manifest lists name, file, host and locked in that order. The vault is the only locked
  // one, and its components must be read and exported like the others.
  const std::vector<std::pair<std::string, ProjectManifest>> projects = {
      {"excel-budget",
       {"BudgetTool", "C:\\Users\\Ann\\Documents\\Budget 2026.xlsm", "Excel", false}},
      {"word-letters", {"LetterMacros", "C:\\Users\\Ann\\Documents\\Letters.docm", "Word", false}},
      {"access-orders", {"OrdersDb", "C:\\Data\\Orders.accdb", "Access", false}},
      {"muenchen-plan",
       {"Planung", "C:\\Users\\Jörg\\Dokumente\\Übersicht München.xlsm", "Excel", false}},
      {"locked-vault", {"Vault", "C:\\Users\\Ann\\Documents\\Vault.xlsm", "Excel", true}},
  };
  for (const auto& [name, manifest] : projects) {
    const ProjectFolder project = ReadProjectFolder(examples / name);
    EXPECT_THAT(Descriptions(project), IsEmpty()) << name;
    EXPECT_EQ(project.manifest, manifest) << name;
    EXPECT_FALSE(project.components.empty()) << name;
    // A fresh folder for each project, so that files of the same name in two projects cannot stand
    // in for each other.
    TempFolder out;
    for (const FolderComponent& c : project.components) {
      WriteComponentFile(c.component, out / c.file_name);
      EXPECT_EQ(out.Read(c.file_name), TempFolder::ReadBytes(examples / name / c.file_name))
          << name << "/" << c.file_name;
      // WriteComponentFile is given only the main file's path and has to write the binary part
      // beside it, under the same base name with .frx.
      if (c.component.frx) {
        std::filesystem::path frx = PathFromUtf8(c.file_name);
        frx.replace_extension(".frx");
        EXPECT_EQ(out.Read(PathToUtf8(frx)), TempFolder::ReadBytes(examples / name / frx));
      }
    }
  }
}

TEST(ProjectFolderTest, TellsTheExampleComponentsKinds) {
  const char* source = std::getenv("TREVLIN_SOURCE_DIR");
  if (source == nullptr) GTEST_SKIP() << "TREVLIN_SOURCE_DIR is not set (ctest sets it)";
  const ProjectFolder budget =
      ReadProjectFolder(PathFromUtf8(source) / "examples" / "excel-budget");
  std::vector<std::string> kinds;
  // The number after each name is the component type: 1 a standard module, 2 a class, 3 a form and
  // 100 a document. By file name alone Sheet1 would come after modScratch, so the expected list
  // also pins that documents go first.
  for (const FolderComponent& c : budget.components) {
    kinds.push_back(c.component.name + " " + std::to_string(c.component.type));
  }
  // The document's own objects first, then the rest by file name.
  EXPECT_THAT(kinds, ElementsAre("Sheet1 100", "Sheet2 100", "ThisWorkbook 100", "BudgetSettings 2",
                                 "clsExpense 2", "clsPerson 2", "frmExpense 3", "modBudget 1",
                                 "modConstants 1", "modReport 1", "modScratch 1"));
  const ProjectFolder orders =
      ReadProjectFolder(PathFromUtf8(source) / "examples" / "access-orders");
  // The extension is tested before the prefix, so a .bas file is expected to be a standard module
  // even if its name starts with Form_. A file with neither mark must be a class.
  for (const FolderComponent& c : orders.components) {
    const bool document = c.file_name.starts_with("Form_") || c.file_name.starts_with("Report_");
    const int32_t expected = c.file_name.ends_with(".bas") ? host::vbext_ct_StdModule
                             : document                    ? host::vbext_ct_Document
                                                           : host::vbext_ct_ClassModule;
    EXPECT_EQ(c.component.type, expected) << c.file_name;
  }
}

}  // namespace
}  // namespace trevlin::vba
