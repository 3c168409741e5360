// Writes the inputs that bench/costly-inputs measures: files and documents that cost a reader far
// more than their size unless it reads them in time and memory linear in what they hold, each
// beside a twin of the same lines that costs nothing special.
//
//   trevlin_costly_inputs FOLDER
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "tests/fixtures/document_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace trevlin;

void Write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A workbook of one module of that source in that code page.
std::string Workbook(std::string source, uint16_t code_page = 1252) {
  test::ProjectContents project;
  project.name = "Costly";
  project.code_page = code_page;
  project.modules.push_back(test::Module("Costly", 1, std::move(source)));
  return test::OpenXmlDocument(project);
}

std::string Repeated(std::string_view line, size_t times) {
  std::string text;
  text.reserve(line.size() * times);
  for (size_t i = 0; i < times; ++i) text += line;
  return text;
}

const std::string kTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Override PartName=\"/xl/vbaProject.bin\" "
    "ContentType=\"application/vnd.ms-office.vbaProject\"/></Types>";

// Sets the size that the zip entry of that name declares, in its local header and its central
// directory entry, leaving its data and CRC as they are.
void DeclareSize(std::string& zip, std::string_view name, uint32_t size) {
  for (const uint32_t signature : {0x04034B50u, 0x02014B50u}) {
    const size_t name_at = signature == 0x04034B50u ? 30 : 46;
    const size_t size_at = signature == 0x04034B50u ? 22 : 24;
    for (size_t at = 0; at + name_at + name.size() <= zip.size(); ++at) {
      uint32_t found;
      std::memcpy(&found, zip.data() + at, 4);
      if (found != signature || zip.compare(at + name_at, name.size(), name) != 0) continue;
      std::memcpy(zip.data() + at + size_at, &size, 4);
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: trevlin_costly_inputs FOLDER\n";
    return 2;
  }
  const fs::path out = argv[1];
  const std::string header = "Attribute VB_Name = \"Costly\"";

  // 400,000 blank lines ended by lone CRs, and by CR LF; in a document, 200,000.
  constexpr size_t kBlankLines = 400'000;
  Write(out / "lone-cr/Costly.bas", header + Repeated("\r", kBlankLines + 1));
  Write(out / "cr-lf/Costly.bas", header + Repeated("\r\n", kBlankLines + 1));
  Write(out / "lone-cr.xlsm", Workbook(header + Repeated("\r", kBlankLines / 2 + 1)));
  Write(out / "cr-lf.xlsm", Workbook(header + Repeated("\r\n", kBlankLines / 2 + 1)));

  // 3 MB of comments in code page 932 of bytes that are no characters of it (0x80 and 0xA0 are
  // undefined there), and the same of characters (hiragana).
  constexpr size_t kCodePageLines = 3'000;
  Write(out / "cp932-invalid.xlsm",
        Workbook(
            header + "\r\n" + Repeated("' " + std::string(1000, '\x80') + "\r\n", kCodePageLines),
            932));
  Write(out / "cp932-valid.xlsm",
        Workbook(
            header + "\r\n" + Repeated("' " + Repeated("\x82\xA0", 500) + "\r\n", kCodePageLines),
            932));

  // A module of 60 MiB of comment lines, which compresses to a few kilobytes.
  const std::string comment = "' " + std::string(1000, 'a') + "\r\n";
  Write(out / "module-60mb.xlsm",
        Workbook(header + "\r\n" + Repeated(comment, (size_t{60} << 20) / comment.size())));

  // A vbaProject.bin of 255 MB of zeros: no compound file.
  Write(out / "zeros-project.xlsm",
        test::ZipBytes({{"[Content_Types].xml", kTypes},
                        {"xl/vbaProject.bin", std::string(size_t{255} << 20, '\0')}}));

  // A true project whose vbaProject.bin declares 232 MB: its module of text that deflates
  // badly, so that the lie is within what its deflated bytes could hold.
  std::mt19937 random(25);
  std::string noise = header + "\r\n";
  for (int line = 0; line < 6'000; ++line) {
    noise += "' ";
    for (int c = 0; c < 60; ++c) noise += static_cast<char>('!' + random() % 90);
    noise += "\r\n";
  }
  test::ProjectContents project;
  project.name = "Costly";
  project.modules.push_back(test::Module("Costly", 1, noise));
  std::string lying = test::ZipBytes(
      {{"[Content_Types].xml", kTypes}, {"xl/vbaProject.bin", test::VbaProjectBin(project)}});
  DeclareSize(lying, "xl/vbaProject.bin", 232'000'000);
  Write(out / "lying-size.xlsm", lying);
  // And a lie within what a document of its size may inflate to.
  DeclareSize(lying, "xl/vbaProject.bin", 13'000'000);
  Write(out / "lying-size-13mb.xlsm", lying);

  // A [Content_Types].xml of 250 MB (blanks inside its root element) before a true project.
  std::string types = kTypes;
  types.insert(types.find("<Override"), std::string(size_t{250} << 20, ' '));
  project.modules.back().source = header + "\r\nSub Main()\r\nEnd Sub\r\n";
  Write(out / "content-types-250mb.xlsm",
        test::ZipBytes(
            {{"[Content_Types].xml", types}, {"xl/vbaProject.bin", test::VbaProjectBin(project)}}));

  // The shell given a text of 50,000 lines, and of 25,000.
  for (const size_t lines : {25'000, 50'000}) {
    Write(out / ("shell-text-" + std::to_string(lines) + ".txt"),
          "code VBAProject Costly <<END\n" + Repeated("' a comment\n", lines) + "END\n");
  }
  return 0;
}
