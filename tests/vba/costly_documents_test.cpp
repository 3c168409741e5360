// Documents that would cost far more than their size: compression bombs within the readers'
// limits, a part whose size lies, a part that is not what its name says. Each is read or refused
// without any allocation near the size it claims or inflates to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "runtime/error.h"
#include "tests/common/allocation_probe.h"
#include "tests/fixtures/document_writer.h"
#include "tests/vba/files_fixture.h"
#include "vba/documents/office_document.h"

namespace trevlin::vba {
namespace {

using ::testing::HasSubstr;

constexpr size_t kMiB = size_t{1} << 20;

const std::string kTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Override PartName=\"/xl/vbaProject.bin\" "
    "ContentType=\"application/vnd.ms-office.vbaProject\"/></Types>";

std::string Repeated(std::string_view line, size_t bytes) {
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

// A project of one module of that source.
test::ProjectContents OneModule(std::string source) {
  test::ProjectContents project;
  project.modules.push_back(test::Module("Big", 1, "Attribute VB_Name = \"Big\"\r\n" + source));
  return project;
}

// The zip entry of that name declares that size in its local header and its directory entry.
void DeclareSize(std::string& zip, std::string_view name, uint32_t size) {
  for (const auto& [signature, name_at, size_at] :
       {std::tuple{0x04034B50u, 30u, 22u}, std::tuple{0x02014B50u, 46u, 24u}}) {
    for (size_t at = 0; at + name_at + name.size() <= zip.size(); ++at) {
      uint32_t found;
      std::memcpy(&found, zip.data() + at, 4);
      if (found != signature || zip.compare(at + name_at, name.size(), name) != 0) continue;
      std::memcpy(zip.data() + at + size_at, &size, 4);
      break;
    }
  }
}

TEST(CostlyDocumentsTest, AreReadOrRefusedWithoutAllocatingWhatTheyClaim) {
  std::mt19937 random(25);
  std::string noise;
  for (int i = 0; i < 300'000; ++i) noise += static_cast<char>('!' + random() % 90);
  std::string lying = test::ZipBytes(
      {{"[Content_Types].xml", kTypes},
       {"xl/vbaProject.bin", test::VbaProjectBin(OneModule("' " + noise + "\r\n"))}});
  DeclareSize(lying, "xl/vbaProject.bin", 12 * kMiB);

  struct Case {
    const char* what;
    std::function<std::string()> document;
    std::string error;    // empty when the document reads
    std::string problem;  // of its module, when it reads
    size_t allocation;    // the largest allowed
  };
  const Case cases[] = {
      {"a vbaProject.bin of zeros, no compound file",
       [] {
         return test::ZipBytes({{"[Content_Types].xml", kTypes},
                                {"xl/vbaProject.bin", std::string(64 * kMiB, '\0')}});
       },
       "xl/vbaProject.bin: not a compound file", "", 2 * kMiB},
      {"a vbaProject.bin that declares 12 MiB, more than it holds", [&] { return lying; },
       "does not inflate to its 12582912 bytes", "", 4 * kMiB},
      {"a module of 16 MiB in a document of a few kilobytes",
       [] { return test::OpenXmlDocument(OneModule(Repeated("' a comment\r\n", 16 * kMiB))); }, "",
       "MiB once decompressed", 16 * kMiB},
      {"a [Content_Types].xml of 64 MiB",
       [] {
         std::string types = kTypes;
         types.insert(types.find("<Override"), 64 * kMiB, ' ');
         return test::ZipBytes({{"[Content_Types].xml", types},
                                {"xl/vbaProject.bin", test::VbaProjectBin(OneModule(""))}});
       },
       "", "", 2 * kMiB},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path path = folder.Write("Costly.xlsm", c.document());
    const test::AllocationProbe probe;
    if (c.error.empty()) {
      const OfficeDocument read = ReadOfficeDocument(path);
      EXPECT_EQ(read.project.problems.empty(), c.problem.empty());
      if (!c.problem.empty() && !read.project.problems.empty()) {
        EXPECT_THAT(read.project.problems[0].what, HasSubstr(c.problem));
      }
    } else {
      EXPECT_THAT(RaisedBy([&] { ReadOfficeDocument(path); }).description, HasSubstr(c.error));
    }
    EXPECT_LT(probe.largest(), c.allocation);
  }
}

}  // namespace
}  // namespace trevlin::vba
