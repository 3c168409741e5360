// Reading the VBA project of Office documents that the fixtures write: every kind of document,
// code pages, names, protection, and documents broken in every way the reader must survive.
#include "vba/documents/office_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "host/vb_component.h"
#include "runtime/error.h"
#include "tests/fixtures/byte_writer.h"
#include "tests/vba/documents_fixture.h"
#include "tests/vba/files_fixture.h"
#include "vba/documents/byte_reader.h"
#include "vba/documents/code_page.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes Office documents with the fixtures, reads them back through ReadOfficeDocument and
// compares the project, or the error raised, with what was put in. Names and Types reduce a
// project to plain lists in component order, so that one ElementsAre checks content, order and
// count together. Broken documents start from a good one: WithDir and RecordAt damage the dir
// stream before it is compressed, while other cases patch the compound file or the zip around it.
// A module that cannot be read is expected among the project's problems, a document that cannot be
// read as a RuntimeError numbered 321.
std::vector<std::string> Names(const VbaProject& project) {
  std::vector<std::string> names;
  for (const ComponentFile& c : project.components) names.push_back(c.name);
  return names;
}

std::vector<int32_t> Types(const VbaProject& project) {
  std::vector<int32_t> types;
  for (const ComponentFile& c : project.components) types.push_back(c.type);
  return types;
}

TEST(OfficeDocumentTest, ReadsTheProjectOfEveryKindOfDocument) {
  struct Case {
    const char* file;
    std::string bytes;
    const char* host;
  };
  const test::ProjectContents project = BudgetProject();
  // One project is wrapped in different containers, so a difference in the result comes from the
  // container or the file name. The host follows the folder or storage that holds the project: xl
  // and _VBA_PROJECT_CUR give Excel, word and Macros give Word, ppt gives PowerPoint. The
  // upper-case .XLAM shows that the case of an extension does not matter.
  const Case cases[] = {
      {"Budget.xlsm", test::OpenXmlDocument(project, "xl"), "Excel"},
      {"Tools.XLAM", test::OpenXmlDocument(project, "xl"), "Excel"},
      {"Letter.docm", test::OpenXmlDocument(project, "word"), "Word"},
      {"Deck.pptm", test::OpenXmlDocument(project, "ppt"), "PowerPoint"},
      {"Budget 97.xls", test::BinaryDocument(project, "_VBA_PROJECT_CUR"), "Excel"},
      {"Letter 97.doc", test::BinaryDocument(project, "Macros"), "Word"},
      {"vbaProject.xlsb", test::OpenXmlDocument(project, "xl"), "Excel"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const OfficeDocument document = ReadOfficeDocument(folder.Write(c.file, c.bytes));
    EXPECT_EQ(document.host, c.host);
    // The name is expected as an absolute path in UTF-8, however the temporary folder was spelled.
    EXPECT_EQ(document.file_name, PathToUtf8(std::filesystem::absolute(folder / c.file)));
    const VbaProject& read = document.project;
    EXPECT_EQ(read.name, "BudgetTool");
    EXPECT_EQ(read.code_page, 1252u);
    EXPECT_FALSE(read.locked);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_THAT(Names(read), ElementsAre("ThisWorkbook", "Planning", "Money", "frmEntry"));
    EXPECT_THAT(Types(read), ElementsAre(host::vbext_ct_Document, host::vbext_ct_StdModule,
                                         host::vbext_ct_ClassModule, host::vbext_ct_MSForm));
    ASSERT_EQ(read.components.size(), 4u);
    // The attributes are kept apart from the code, VB_Name given by the dir stream.
    EXPECT_THAT(read.components[0].attributes,
                ElementsAre("Attribute VB_Base = \"0{00020819-0000-0000-C000-000000000046}\"",
                            "Attribute VB_PredeclaredId = True"));
    // The source ends in a line break, yet no empty last line is expected. The empty line after
    // Option Explicit is part of the code and stays.
    EXPECT_THAT(read.components[1].code, ElementsAre("Option Explicit", "", "Public Sub Refresh()",
                                                     "    MsgBox \"Grüße\"", "End Sub"));
    EXPECT_THAT(read.components[2].code, ElementsAre("Public Property Get Value() As Currency",
                                                     "    Value = 1", "End Property"));
    // The attribute inside the property leaves the code and is kept with its position:
    // after_code_line 1 places it behind the first code line, the Property Get header, which is
    // where it must go back when the module is written out.
    ASSERT_EQ(read.components[2].procedure_attributes.size(), 1u);
    EXPECT_EQ(read.components[2].procedure_attributes[0].after_code_line, 1u);
  }
}

TEST(OfficeDocumentTest, DecodesTheProjectsCodePage) {
  struct Case {
    uint16_t code_page;
    std::string bytes;  // a word in that code page
    const char* text;
  };
  // The bytes are written as hex escapes, so they do not depend on the encoding of this source.
  // The 1252 word is split before its e because a hex escape takes in each hex digit that follows,
  // and \xdfe would be one escape too large for a char.
  const Case cases[] = {
      {932, "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd", "こんにちは"},
      {936, "\xc4\xe3\xba\xc3", "你好"},
      {949, "\xbe\xc8\xb3\xe7", "안녕"},
      {950, "\xa7\x41\xa6\x6e", "你好"},
      {1251, "\xcf\xf0\xe8\xe2\xe5\xf2", "Привет"},
      {1252,
       "Gr\xfc\xdf"
       "e",
       "Grüße"},
      // PowerPoint writes 0: the system's ANSI code page, 1252 in the simulated editor.
      {0,
       "Gr\xfc\xdf"
       "e",
       "Grüße"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_page);
    test::ProjectContents project;
    project.code_page = c.code_page;
    project.name = "P" + c.bytes;
    // The module gets its name as Unicode text, while its code page name, its VB_Name line and its
    // comment carry the raw bytes. The project name is given in raw bytes alone, so comparing it
    // with the text below proves that it was decoded.
    test::ModuleContents module =
        test::Module(std::string("Mod") + c.text, 1,
                     "Attribute VB_Name = \"Mod" + c.bytes + "\"\r\n' " + c.bytes + "\r\n");
    module.code_page_name = "Mod" + c.bytes;
    project.modules = {module};
    const VbaProject read =
        ReadOfficeDocument(folder.Write("cp.xlsm", test::OpenXmlDocument(project))).project;
    // The number is reported as stored: a project that declares 0 still says 0, although its text
    // was decoded as 1252.
    EXPECT_EQ(read.code_page, c.code_page);
    EXPECT_EQ(read.name, std::string("P") + c.text);
    EXPECT_THAT(Names(read), ElementsAre(std::string("Mod") + c.text));
    ASSERT_EQ(read.components.size(), 1u);
    EXPECT_THAT(read.components[0].code, ElementsAre(std::string("' ") + c.text));
  }
}

TEST(OfficeDocumentTest, TheUnicodeNameWinsOverTheCodePageName) {
  test::ProjectContents project;
  // The two spellings differ in one capital letter, so the result shows which source the name came
  // from: Version can come only from the Unicode name, since both the code page name and VB_Name
  // say version.
  test::ModuleContents both =
      test::Module("Version", 1, test::ModuleSource("version", "", "Sub A()\r\nEnd Sub\r\n"));
  both.code_page_name = "version";
  test::ModuleContents only_mbcs = test::Module("Übrig", 1, test::ModuleSource("Übrig", "", ""));
  // Without a Unicode name the reader has to fall back on the code page name, and the Ü shows that
  // it decodes it.
  only_mbcs.unicode_name = false;
  project.modules = {both, only_mbcs};
  TempFolder folder;
  const VbaProject read =
      ReadOfficeDocument(folder.Write("v.xlsm", test::OpenXmlDocument(project))).project;
  EXPECT_THAT(Names(read), ElementsAre("Version", "Übrig"));
}

TEST(OfficeDocumentTest, ReadsWhetherTheProjectIsLockedAndSigned) {
  test::ProjectContents project = BudgetProject();
  project.locked = true;
  std::vector<test::StoredStream> streams = test::ProjectStreams(project, "_VBA_PROJECT_CUR");
  // The stream name is split after \x05 because the D of DigitalSignature is a hex digit and would
  // become part of the escape. The content is one byte repeated 64 times, so is_signed tells that
  // a signature stream is present, not that a signature holds.
  streams.push_back(
      {"_VBA_PROJECT_CUR/\x05"
       "DigitalSignature",
       std::string(64, '\x30')});
  TempFolder folder;
  const VbaProject locked =
      ReadOfficeDocument(folder.Write("Vault.xls", test::CompoundFileBytes(streams))).project;
  EXPECT_TRUE(locked.locked);
  EXPECT_TRUE(locked.is_signed);
  // A locked project's modules are read all the same; hiding them is the editor's business.
  EXPECT_EQ(locked.components.size(), 4u);

  const VbaProject open =
      ReadOfficeDocument(folder.Write("Open.xlsm", test::OpenXmlDocument(BudgetProject()))).project;
  EXPECT_FALSE(open.locked);
  EXPECT_FALSE(open.is_signed);
}

TEST(OfficeDocumentTest, AModuleThatCannotBeReadIsAProblemAndTheOthersAreRead) {
  test::ProjectContents project = BudgetProject();
  // Modules 1 to 3 are each broken at a later step of reading: Planning has no stream, Money
  // declares that its source starts at byte 5000 of a stream of 100 bytes, and frmEntry has a
  // compressed source whose first chunk header is wrong. That header is the bytes 10 40, so
  // 0x4010, where bits 12 to 14 hold 4 instead of the required signature 3.
  project.modules[1].write_stream = false;
  project.modules[2].cache_size = 5000;
  project.modules[2].stream = std::string(100, 'x');
  project.modules[3].stream = std::string(37, 'x') + "\x01\x10\x40garbage";
  project.modules.push_back(
      test::Module("Bytes", 1, "Attribute VB_Name = \"Bytes\"\r\n' \x82\r\n"));
  // In code page 932 the byte 0x82 opens a two-byte character, and the carriage return after it
  // cannot complete one. ThisWorkbook is plain ASCII and reads the same under this code page.
  project.code_page = 932;
  TempFolder folder;
  const VbaProject read =
      ReadOfficeDocument(folder.Write("b.xlsm", test::OpenXmlDocument(project))).project;
  EXPECT_THAT(Names(read), ElementsAre("ThisWorkbook", "Bytes"));
  // Five modules give two components and four problems because Bytes counts in both: its text was
  // damaged but the module was kept, which left_out false records.
  ASSERT_EQ(read.problems.size(), 4u);
  EXPECT_EQ(read.problems[0].module, "Planning");
  EXPECT_THAT(read.problems[0].what, HasSubstr("its stream Planning is not in the VBA storage"));
  EXPECT_THAT(read.problems[1].what, HasSubstr("starts at byte 5000, past the end of its stream"));
  EXPECT_THAT(read.problems[2].what, HasSubstr("its source: a chunk header without its signature"));
  EXPECT_EQ(read.problems[3].module, "Bytes");
  EXPECT_FALSE(read.problems[3].left_out);
  EXPECT_THAT(read.problems[3].what, HasSubstr("no characters of code page 932"));
  // These three bytes are U+FFFD in UTF-8, standing in for the single byte 0x82.
  EXPECT_THAT(read.components[1].code, ElementsAre("' \xEF\xBF\xBD"));
}

// Each byte that is no character of the code page becomes U+FFFD, the characters around it kept;
// the converter is asked about each distinct sequence once, so a source of a million such bytes
// costs a handful of calls, not several per byte.
TEST(OfficeDocumentTest, BytesThatAreNoCharactersCostAHandfulOfConverterCalls) {
  struct Case {
    int32_t code_page;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      // A lead byte before a byte that is no trail byte, and one at the end, on every system.
      {932, "a\x82\x7F\x82\xA0\x82", "a\uFFFD\x7F\u3042\uFFFD"},
      {65001, "\xE2\x82\xAC\xFF\xE2\x82\xAC", "\u20AC\uFFFD\u20AC"},
      {1252, "\x80\x81", "\u20AC\u0081"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_page);
    const DecodedText decoded = DecodeCodePage(c.bytes, CodePage(c.code_page));
    EXPECT_EQ(decoded.utf8, c.text);
    // Byte 0x81 has no character in 1252 but decodes to the control character U+0081, which does
    // not count as a loss. The other two cases contain at least one U+FFFD and must be reported as
    // lossy.
    EXPECT_EQ(decoded.lossy, c.code_page != 1252);
  }
  const CodePage cp932(932);
  std::string garbage;
  for (int i = 0; i < 500'000; ++i) garbage += "\x82\x7F";
  const DecodedText decoded = DecodeCodePage(garbage, cp932);
  // Each pair 82 7F becomes U+FFFD, three bytes in UTF-8, and the 7F itself, one byte: four bytes
  // for each of the 500,000 pairs.
  EXPECT_EQ(decoded.utf8.size(), 500'000u * 4);
  // The calls are counted on the CodePage object, so this one is created for the garbage alone and
  // the cases above add nothing to its count.
  EXPECT_LT(cp932.system_calls(), 20u);
}

using test::SetU32;

// An .xlsm whose vbaProject.bin has this dir stream, compressed.
std::string WithDir(std::string dir) {
  std::vector<test::StoredStream> streams = test::ProjectStreams(BudgetProject());
  // The dir stream has to be the first that ProjectStreams returns. It is compressed after the
  // damage, so the container is sound and the reader gets as far as the broken record.
  streams[0].bytes = test::CompressContainer(dir);
  return test::ZipBytes({{"xl/vbaProject.bin", test::CompoundFileBytes(streams)}});
}

// The offset of the first record with that id in an uncompressed dir stream.
size_t RecordAt(const std::string& dir, uint16_t id) {
  size_t at = 0;
  while (at + 6 <= dir.size()) {
    if (LoadU16(dir, at) == id) return at;
    // A record is a two-byte id, a four-byte size and its data, so the step is 6 plus the size.
    // Record 0x0009, the project version, is the exception: its size field says 4 but 6 bytes of
    // version numbers follow, and trusting the field would put each later record two bytes off.
    at += 6 + (LoadU16(dir, at) == 0x0009 ? 6 : LoadU32(dir, at + 2));
  }
  // Callers use the offset unchecked to patch the stream, so they must ask for an id that the
  // fixture writes.
  return std::string::npos;
}

TEST(OfficeDocumentTest, BrokenDocumentsFailWithOneMessageNamingTheFile) {
  const std::string xlsm = test::OpenXmlDocument(BudgetProject());
  const std::string xls = test::BinaryDocument(BudgetProject());
  const std::string dir = test::DirStreamBytes(BudgetProject());
  const std::string bin = test::VbaProjectBin(BudgetProject());
  // Takes the bytes by value, so each case damages its own copy and the good documents stay intact
  // for the next one.
  const auto changed = [](std::string bytes, auto change) {
    change(bytes);
    return bytes;
  };
  const auto bin_in_zip = [](const std::string& bytes) {
    return test::ZipBytes({{"xl/vbaProject.bin", bytes}});
  };
  // The offset is taken from the undamaged file and holds for the changed copies because the
  // changes overwrite bytes in place. In a directory entry the first sector is at 0x74 and the
  // stream size at 0x78.
  const size_t dir_entry = test::DirectoryEntryOffset(bin, "dir");
  const std::string encrypted =
      test::CompoundFileBytes({{"EncryptionInfo", std::string(200, '\x04')},
                               {"EncryptedPackage", std::string(9000, '\x7E')}});
  // The explicit length of 19, four bytes and the 15 characters after them, is needed because the
  // literal begins with a zero byte, where a plain C string would end.
  std::string access = std::string("\x00\x01\x00\x00Standard ACE DB", 19) + std::string(2000, '\0');
  const std::string ppt = test::CompoundFileBytes(
      {{"PowerPoint Document", std::string(700, 'p')}, {"Current User", std::string(40, 'u')}});
  struct Case {
    const char* file;
    std::string bytes;
    const char* message;
  };
  // Sizes are patched to 0x80000000, which is 2147483648 and one more than a signed 32-bit number
  // holds, so a reader that took them as signed would print a negative number and miss the
  // message. The Access bytes appear under .accdb and .xlsm, since the content must be recognised
  // whatever the extension claims.
  const Case cases[] = {
      {"cut.xlsm", xlsm.substr(0, xlsm.size() / 2), "no end of central directory"},
      {"cut.xls", xls.substr(0, xls.size() / 2), "past the end of the file"},
      {"empty.xlsm", "", "neither a zip package nor a compound file"},
      {"text.docm", "Sub Main()\r\nEnd Sub\r\n", "neither a zip package nor a compound file"},
      {"crc.xlsm",
       changed(test::ZipBytes({{"xl/vbaProject.bin", bin}}, false),
               [](std::string& b) { b[b.size() / 2] ^= 0x55; }),
       "CRC-32"},
      {"2gb part.xlsm",
       changed(bin_in_zip(bin),
               [](std::string& b) { SetU32(b, b.rfind("PK\x01\x02") + 24, 0x80000000); }),
       "declares 2147483648 bytes"},
      {"2gb dir stream.xlsm",
       bin_in_zip(changed(bin, [&](std::string& b) { SetU32(b, dir_entry + 0x78, 0x80000000); })),
       "the stream dir declares 2147483648 bytes, more than the file holds"},
      {"cycle.xlsm",
       bin_in_zip(changed(bin,
                          [&](std::string& b) {
                            // The dir stream moved to sectors 0 and 1, which lead to each other.
                            SetU32(b, dir_entry + 0x78, 9000);
                            // A size of 9000 is above the 4096-byte limit for small streams, so
                            // the chain runs through the FAT entries patched here, and it needs
                            // more than two sectors, so the reader comes back to sector 0 before
                            // it has enough bytes.
                            SetU32(b, dir_entry + 0x74, 0);
                            SetU32(b, test::FatEntryOffset(b, 0), 1);
                            SetU32(b, test::FatEntryOffset(b, 1), 0);
                          })),
       "runs in a cycle"},
      {"record 2gb.xlsm",
       WithDir(
           changed(dir, [](std::string& d) { SetU32(d, RecordAt(d, 0x0004) + 2, 0x80000000); })),
       "declares 2147483648 bytes, past the end of the stream"},
      {"code page size.xlsm",
       WithDir(changed(dir, [](std::string& d) { SetU32(d, RecordAt(d, 0x0003) + 2, 3); })),
       "PROJECTCODEPAGE record"},
      {"module count.xlsm",
       WithDir(changed(dir, [](std::string& d) { d[RecordAt(d, 0x000F) + 6] = 7; })),
       "declares 7 modules, but it holds 4"},
      {"no terminator.xlsm",
       WithDir(changed(dir, [](std::string& d) { d.resize(RecordAt(d, 0x002B)); })),
       "ends inside the records of module ThisWorkbook"},
      {"no offset.xlsm",
       WithDir(changed(dir, [](std::string& d) { d[RecordAt(d, 0x0031)] = 0x7F; })),
       "has no MODULEOFFSET record"},
      {"no project.xlsx", test::ZipBytes({{"xl/workbook.xml", "<workbook/>"}}),
       "holds no VBA project (no vbaProject.bin part): a .xlsx document cannot hold macros"},
      {"no project.xls", test::CompoundFileBytes({{"Workbook", std::string(900, 'w')}}),
       "holds no VBA project"},
      {"password.xlsm", encrypted, "encrypted with a password to open"},
      {"orders.accdb", access, "an Access database"},
      {"orders.xlsm", access, "an Access database"},
      {"deck.ppt", ppt, "binary PowerPoint presentation"},
      {"notes.txt", "text", "not an Office document"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    const std::filesystem::path path = folder.Write(c.file, c.bytes);
    try {
      ReadOfficeDocument(path);
      // Adds a failure without leaving the loop, so the remaining documents are still tried.
      ADD_FAILURE() << c.file << ": read";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.error().number, 321) << c.file;
      EXPECT_THAT(e.error().description, HasSubstr(PathToUtf8(path) + ": ")) << c.file;
      EXPECT_THAT(e.error().description, HasSubstr(c.message)) << c.file;
    }
  }
}

TEST(OfficeDocumentTest, AMissingFileRaisesTheFileError) {
  TempFolder folder;
  try {
    ReadOfficeDocument(folder / "gone.xlsm");
    ADD_FAILURE() << "read";
  } catch (const RuntimeError& e) {
    // A file that is not there gives 53, File not found, and not the 321 of a document that exists
    // but cannot be read.
    EXPECT_EQ(e.error().number, 53);
    EXPECT_THAT(e.error().description, HasSubstr("gone.xlsm"));
  }
}

}  // namespace
}  // namespace trevlin::vba

namespace trevlin::vba {
namespace {

// Bytes changed at random all through a document: every one reads, with or without problems,
// or fails with the one error naming the file; none crashes or hangs.
TEST(OfficeDocumentTest, RandomDamageReadsOrFailsCleanly) {
  // The binary document as it is; the project of the package damaged inside the zip, whose
  // CRC-32 would otherwise catch every change first.
  const std::string documents[] = {test::BinaryDocument(BudgetProject()),
                                   test::VbaProjectBin(BudgetProject())};
  const char* names[] = {"damaged.xls", "damaged.xlsm"};
  TempFolder folder;
  int failed = 0, read = 0;
  for (unsigned seed = 0; seed < 400; ++seed) {
    // A new engine for each seed makes a failure repeatable from the seed alone. The values come
    // straight from mt19937, whose sequence the standard fixes, and not from a distribution, whose
    // results may differ between libraries.
    std::mt19937 random(seed);
    std::string bytes = documents[seed % 2];
    // Makes one to eight changes. Even seeds damage the binary document, odd ones the project that
    // is zipped afterwards.
    for (int i = 0, changes = 1 + static_cast<int>(random() % 8); i < changes; ++i) {
      bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    if (seed % 2 == 1) bytes = test::ZipBytes({{"xl/vbaProject.bin", bytes}});
    const std::filesystem::path path = folder.Write(names[seed % 2], bytes);
    try {
      ReadOfficeDocument(path);
      ++read;
    } catch (const RuntimeError& e) {
      ++failed;
      // Another exception type is not caught here and fails the test, as does a RuntimeError with
      // a different number.
      EXPECT_EQ(e.error().number, 321) << seed << ": " << e.error().description;
      EXPECT_THAT(e.error().description, HasSubstr(names[seed % 2])) << seed;
    }
  }
  // Both outcomes occur, so the damage reaches the structures and also misses them.
  EXPECT_GT(failed, 0);
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace trevlin::vba
