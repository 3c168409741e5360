// The compound file reader against files the fixtures write, and against files broken in one
// place each.
#include "vba/documents/compound_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/byte_writer.h"
#include "tests/fixtures/document_writer.h"
#include "vba/documents/byte_reader.h"
#include "vba/documents/format_error.h"

namespace trevlin::vba {
namespace {

using test::SetU32;

// The sizes fall on both sides of the format's 4096-byte cutoff: the 11 and 300 byte streams go
// into the mini stream, while 5000 and 20000 bytes take ordinary sectors. The order matters too,
// because a later case relies on small being directory entry 1.
std::string Sample() {
  return test::CompoundFileBytes({{"small", "tiny stream"},
                                  {"VBA/dir", std::string(5000, 'd')},
                                  {"VBA/Modül", std::string(300, 'm')},
                                  {"VBA/empty", ""},
                                  {"big", std::string(20000, 'b')}});
}

TEST(CompoundFileTest, ReadsStorageAndStreamsBothInSectorsAndInTheMiniStream) {
  const CompoundFile file(Sample());
  // Lookup ignores case, so "vba" finds the storage written as "VBA"; "MODÜL" below checks the
  // same for a letter outside ASCII.
  const std::optional<uint32_t> vba = file.Child(CompoundFile::kRoot, "vba");
  ASSERT_TRUE(vba);
  EXPECT_EQ(file.entry(*vba).type, CompoundFile::Type::kStorage);
  std::vector<std::string> names;
  for (const uint32_t id : file.Children(*vba)) names.push_back(file.entry(id).name);
  // Children keep their stored spelling and come back in the order Sample() lists them.
  EXPECT_EQ(names, (std::vector<std::string>{"dir", "Modül", "empty"}));
  EXPECT_EQ(file.ReadStream(*file.Child(*vba, "DIR")), std::string(5000, 'd'));
  EXPECT_EQ(file.ReadStream(*file.Child(*vba, "MODÜL")), std::string(300, 'm'));
  EXPECT_EQ(file.ReadStream(*file.Child(*vba, "empty")), "");
  EXPECT_EQ(file.ReadStream(*file.Child(CompoundFile::kRoot, "small")), "tiny stream");
  EXPECT_EQ(file.ReadStream(*file.Child(CompoundFile::kRoot, "big")), std::string(20000, 'b'));
  // A name that isn't there gives an empty optional, not a FormatError.
  EXPECT_FALSE(file.Child(CompoundFile::kRoot, "missing"));
}

TEST(CompoundFileTest, ReadsVersion4AndAFatListedThroughTheDifat) {
  // Version 4 uses 4096-byte sectors, so 9000 bytes span three of them and the chain must be
  // followed at the larger size.
  const CompoundFile version4(
      test::CompoundFileBytes({{"VBA/dir", std::string(9000, 'd')}, {"small", "tiny"}}, 4));
  EXPECT_EQ(
      version4.ReadStream(*version4.Child(*version4.Child(CompoundFile::kRoot, "VBA"), "dir")),
      std::string(9000, 'd'));
  EXPECT_EQ(version4.ReadStream(*version4.Child(CompoundFile::kRoot, "small")), "tiny");

  // 8 MB in 512-byte sectors needs 129 FAT sectors: 20 of them are found through the DIFAT.
  std::string big(8 << 20, '\0');
  // Marks each 4096-byte block with its index modulo 256, so that blocks read in the wrong order
  // or from the wrong place show up in the comparison.
  for (size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>(i / 4096);
  const std::string bytes = test::CompoundFileBytes({{"big", big}});
  // The header has room for 109 FAT sectors only. Without this check the test could pass without
  // ever reading a DIFAT sector.
  ASSERT_GT(LoadU32(bytes, 0x48), 0u) << "no DIFAT sector written";
  const CompoundFile file(bytes);
  EXPECT_EQ(file.ReadStream(*file.Child(CompoundFile::kRoot, "big")), big);

  // The DIFAT's chain pointing at itself is a cycle, not a hang.
  std::string cycle = bytes;
  const uint32_t difat = LoadU32(bytes, 0x44);
  // Sector n starts at (n + 1) * 512 because the header fills the first 512 bytes. The last four
  // bytes of a DIFAT sector, at 508, hold the number of the next one.
  SetU32(cycle, (difat + 1) * 512 + 508, difat);
  // The header and one DIFAT sector list at most 109 + 127 = 236 FAT sectors. Raising the declared
  // count by 200 takes it beyond that, so the reader has to follow the looping link.
  SetU32(cycle, 0x2C, LoadU32(bytes, 0x2C) + 200);
  try {
    const CompoundFile broken(cycle);
    ADD_FAILURE() << "opened";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("the DIFAT's chain is broken"), std::string::npos)
        << e.what();
  }
}

TEST(CompoundFileTest, BrokenFilesFailNamingWhatIsWrong) {
  const std::string good = Sample();
  // Each call patches a fresh copy of the good file, so no case sees another's damage.
  const auto with = [&](auto change) {
    std::string bytes = good;
    change(bytes);
    return bytes;
  };
  // Offsets found in the good file also hold in the copies, since the patches overwrite bytes
  // without moving any.
  const size_t big = test::DirectoryEntryOffset(good, "big");
  const size_t small = test::DirectoryEntryOffset(good, "small");
  const uint32_t big_start = LoadU32(good, big + 0x74);
  const size_t vba = test::DirectoryEntryOffset(good, "VBA");
  struct Case {
    const char* name;
    std::string bytes;
    const char* stream;  // the stream read after opening; empty: opening fails
    const char* message;
  };
  // The cases count on big lying in consecutive sectors. Cutting at (big_start + 3) * 512 keeps
  // sectors up to big_start + 1 and loses the third. Ending the chain at big_start + 2 leaves
  // three sectors, hence 3 * 512 = 1536 bytes.
  const Case cases[] = {
      {"shorter than the header", good.substr(0, 300), "", "shorter than its 512-byte header"},
      {"no signature", with([](std::string& b) { b[0] = 'X'; }), "", "no compound file signature"},
      {"version 5", with([](std::string& b) { b[0x1A] = 5; }), "", "version 5"},
      {"cut off inside the big stream", good.substr(0, (big_start + 3) * 512), "big",
       "past the end of the file"},
      {"a cycle in the big stream's chain",
       with([&](std::string& b) { SetU32(b, test::FatEntryOffset(b, big_start + 2), big_start); }),
       "big", "runs in a cycle"},
      {"a chain that ends early",
       with([&](std::string& b) { SetU32(b, test::FatEntryOffset(b, big_start + 2), 0xFFFFFFFE); }),
       "big", "declares 20000 bytes but its sector chain ends after 1536"},
      {"a start sector past the end", with([&](std::string& b) { SetU32(b, big + 0x74, 90000); }),
       "big", "past the end of the file"},
      {"a 2 GB stream", with([&](std::string& b) { SetU32(b, big + 0x78, 0x80000000); }), "big",
       "declares 2147483648 bytes"},
      {"a mini stream past its end", with([&](std::string& b) { SetU32(b, small + 0x74, 5000); }),
       "small", "past the end of the mini stream"},
      // Entry 1 is small, the root's first child, whose right sibling is VBA.
      {"a cycle among siblings", with([&](std::string& b) { SetU32(b, vba + 0x48, 1); }), "small",
       "runs in a cycle"},
      {"a sibling that does not exist", with([&](std::string& b) { SetU32(b, vba + 0x48, 999); }),
       "small", "does not exist"},
      {"the FAT past the end", with([](std::string& b) { SetU32(b, 0x4C, 70000); }), "",
       "the FAT reaches sector"},
  };
  for (const Case& c : cases) {
    try {
      const CompoundFile file(c.bytes);
      // Getting here means the constructor accepted the file, which is a failure for a case that
      // names no stream.
      if (*c.stream == '\0') {
        ADD_FAILURE() << c.name << ": opened";
        continue;
      }
      const std::optional<uint32_t> id = file.Child(CompoundFile::kRoot, c.stream);
      // Unlike ADD_FAILURE, this leaves the whole test, so later cases don't run if the stream
      // isn't found.
      ASSERT_TRUE(id) << c.name;
      file.ReadStream(*id);
      ADD_FAILURE() << c.name << ": read";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace trevlin::vba
