// Tests of code pages: decoding and encoding through the system's converter, the settings that
// name a code page, and a project whose files are in one (reading, exporting, importing).
#include "vba/files/code_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "sim/editor/component.h"
#include "sim/editor/editor.h"
#include "sim/vba_names.h"
#include "tests/vba/files_fixture.h"
#include "vba/files/file_error.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;

// 測試功能 in Big5: the trail byte of 功 is a backslash, 0x5C.
constexpr std::string_view kBig5 = "\xB4\xFA\xB8\xD5\xA5\x5C\xAF\xE0";
constexpr std::string_view kChinese = "測試功能";

TEST(CodePageTest, ConvertsBothWaysThroughTheSystemsConverter) {
  struct Case {
    int32_t codePage;
    std::string_view bytes;
    std::string_view text;
  };
  const Case cases[] = {
      {950, kBig5, kChinese},
      {932, "\x83\x65\x83\x58\x83\x67", "テスト"},
      {1251, "\xC6\xF3\xEA \x88", "Жук €"},
      {1252, "f\xFCr \x80 \x81", "für € \xC2\x81"},  // an undefined byte reads as its C1 control
      {65001, "f\xC3\xBCr", "für"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    const CodePage codePage(c.codePage);
    std::string text = "<";
    ASSERT_TRUE(codePage.Decode(c.bytes, text));
    EXPECT_EQ(text, "<" + std::string(c.text));
    std::string bytes = "<";
    EXPECT_EQ(codePage.Encode(c.text, bytes), std::nullopt);
    EXPECT_EQ(bytes, "<" + std::string(c.bytes));
  }
}

TEST(CodePageTest, WhatACodePageCannotHoldIsFoundAndNothingIsWritten) {
  std::string out = "kept";
  EXPECT_EQ(CodePage(1252).Encode("ab Жук", out), 3u);
  EXPECT_EQ(CodePage(950).Encode("測試 Ж", out), 7u);
  EXPECT_EQ(CodePage(1251).Encode("a\xFF", out), 1u) << "a byte that is not UTF-8";
  EXPECT_EQ(out, "kept");
  // A lead byte without its trail byte is no text in Big5; neither is invalid UTF-8.
  EXPECT_FALSE(CodePage(950).Decode("ab\xB4", out));
  EXPECT_FALSE(CodePage(65001).Decode("\xC3", out));
  EXPECT_EQ(out, "kept");
}

TEST(CodePageTest, SettingsNameCodePagesTheSystemKnows) {
  EXPECT_EQ(ParseCodePage(" 950 "), 950);
  EXPECT_EQ(ParseCodePage("1252"), 1252);
  EXPECT_EQ(ParseCodePage("65001"), 65001);
  for (std::string_view bad : {"", "cp950", "-1", "0", "77777", "123456", "9 50"}) {
    EXPECT_EQ(ParseCodePage(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(RaisedBy([] { CodePage(77777); }).number, err::kInvalidCall);
}

// A project in Big5: its files read in the code page, a UTF-8 file with a byte-order mark as
// UTF-8, a file that is no text in it left out naming its line; export writes Big5 back and
// refuses what Big5 cannot hold; import reads in the project's code page.
TEST(CodePageTest, AProjectReadsExportsAndImportsInItsCodePage) {
  TempFolder folder;
  folder.Write("project.ini", "name = Lin\r\ncodepage = 950\r\n");
  const std::string big5 = "Attribute VB_Name = \"modBig5\"\r\n' " + std::string(kBig5) + "\r\n";
  folder.Write("modBig5.bas", big5);
  folder.Write("modUtf8.bas",
               "\xEF\xBB\xBF"
               "Attribute VB_Name = \"modUtf8\"\r\n' für\r\n");
  folder.Write("Broken.bas", "Attribute VB_Name = \"Broken\"\r\n\r\n' \xB4\r\n");
  Editor editor;
  const OpenedProject opened = editor.OpenProjectFolder(folder.path());
  ASSERT_EQ(opened.problems.size(), 1u);
  EXPECT_EQ(opened.problems[0].error.description,
            "Broken.bas line 3: bytes that are not text in code page 950");
  const Ref<SimComponent> module = editor.Component("Lin", "modBig5");
  ASSERT_TRUE(module);
  EXPECT_EQ(module->CodeModule()->Lines(1, 1), "' " + std::string(kChinese));
  EXPECT_EQ(editor.Component("Lin", "modUtf8")->CodeModule()->Lines(1, 1), "' für");

  TempFolder out;
  module->Export(PathToUtf8(out / "modBig5.bas"));
  EXPECT_EQ(out.Read("modBig5.bas"), big5);
  editor.EditLines(module, 2, 0, "' Жук");
  const Error refused = RaisedBy([&] { module->Export(PathToUtf8(out / "again.bas")); });
  EXPECT_EQ(refused.number, err::kInvalidCall);
  EXPECT_EQ(refused.description,
            "again.bas line 3: the character \"Ж\" (U+0416) cannot be written in code page 950");
  EXPECT_FALSE(std::filesystem::exists(out / "again.bas"));

  const Ref<host::VBComponent> imported =
      opened.project->VBComponents()->Import(PathToUtf8(out / "modBig5.bas"));
  EXPECT_EQ(imported->Name(), "modBig51");
  EXPECT_EQ(imported->CodeModule()->Lines(1, 1), "' " + std::string(kChinese));
}

TEST(CodePageTest, AManifestsCodePageMustBeOneTheSystemKnows) {
  TempFolder folder;
  folder.Write("project.ini", "codepage = 99999\r\n");
  const ProjectFolder project = ReadProjectFolder(folder.path());
  EXPECT_EQ(project.manifest.code_page, kDefaultCodePage);
  ASSERT_EQ(project.problems.size(), 1u);
  EXPECT_EQ(project.problems[0].error.description,
            "project.ini line 1: codepage is the number of a code page this system can convert "
            "(1252, 932, 950 ...), not 99999");
}

}  // namespace
}  // namespace trevlin::sim
