// The dir stream's records one after another, each by its id and size ([MS-OVBA] 2.3.4.2).
#include "vba/documents/dir_stream.h"

#include <optional>

#include "vba/documents/byte_reader.h"
#include "vba/documents/code_page.h"
#include "vba/documents/format_error.h"
#include "vba/documents/utf16.h"

namespace trevlin::vba {
namespace {

// Turns the bytes of a decompressed dir stream into the project's name, its code page and its
// modules. ParseDirStream walks the project's records in one loop and hands over to ReadModule at
// a module's first record. Both pull from the same RecordReader, so its position is the state they
// share. Names are decoded with the code page read so far, and the module count has to come before
// the first module.
enum RecordId : uint16_t {
  kCodePage = 0x0003,
  kName = 0x0004,
  kVersion = 0x0009,
  kModules = 0x000F,
  kTerminator = 0x0010,
  kModuleName = 0x0019,
  kStreamName = 0x001A,
  kProceduralModule = 0x0021,
  kOtherModule = 0x0022,
  kReadOnly = 0x0025,
  kPrivate = 0x0028,
  kModuleTerminator = 0x002B,
  kModuleOffset = 0x0031,
  kStreamNameUnicode = 0x0032,
  kModuleNameUnicode = 0x0047,
};

// The data is a view and not a copy, so a record is good only while the stream's bytes are.
struct Record {
  uint16_t id = 0;
  size_t at = 0;  // the byte where the record starts
  std::string_view data;
};

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : reader_(bytes, "the dir stream") {}

  bool AtEnd() const { return reader_.AtEnd(); }

  Record Next() {
    Record record;
    // Taken before the id and size are read, so that messages name the record's first byte.
    record.at = reader_.position();
    record.id = reader_.U16();
    const uint32_t size = reader_.U32();
    // PROJECTVERSION's size field is a reserved 4 that does not count its 6 bytes.
    const size_t length = record.id == kVersion ? 6 : size;
    // The 6 bytes of id and size are already consumed here. A record that declares 10 bytes with 8
    // left fails before its data is touched.
    if (length > reader_.remaining()) {
      FailFormat("the dir stream's record " + HexNumber(record.id, 4) + " at byte " +
                 std::to_string(record.at) + " declares " + std::to_string(size) +
                 " bytes, past the end of the stream (" + std::to_string(reader_.remaining()) +
                 " bytes left)");
    }
    record.data = reader_.Bytes(length);
    return record;
  }

 private:
  ByteReader reader_;
};

// Called before LoadU16 and LoadU32, so those find the bytes they read.
void ExpectSize(const Record& record, size_t size, std::string_view name) {
  if (record.data.size() != size) {
    FailFormat("the dir stream's " + std::string(name) + " record at byte " +
               std::to_string(record.at) + " has " + std::to_string(record.data.size()) +
               " bytes (it must have " + std::to_string(size) + ")");
  }
}

std::string Decoded(std::string_view bytes, uint32_t code_page) {
  return DecodeCodePage(bytes, code_page).utf8;
}

// One module's records, from MODULENAME to its terminator.
DirModule ReadModule(RecordReader& records, const Record& first, uint32_t code_page) {
  DirModule module;
  module.name = Decoded(first.data, code_page);
  std::string stream_name;
  bool has_stream = false, has_offset = false, has_type = false;
  while (true) {
    // Only the module's terminator ends this loop well; a stream cut off inside a module fails
    // here.
    if (records.AtEnd()) {
      FailFormat("the dir stream ends inside the records of module " + module.name);
    }
    const Record record = records.Next();
    switch (record.id) {
      case kModuleNameUnicode:
        // Replaces the name decoded from the code page, which may lack characters the UTF-16 form
        // has.
        module.name = Utf16LeToUtf8(record.data);
        break;
      case kStreamName:
        stream_name = Decoded(record.data, code_page);
        has_stream = true;
        break;
      case kStreamNameUnicode:
        // Does not set has_stream: the code-page record is required even when this one is present.
        stream_name = Utf16LeToUtf8(record.data);
        break;
      case kModuleOffset:
        ExpectSize(record, 4, "MODULEOFFSET");
        module.text_offset = LoadU32(record.data, 0);
        has_offset = true;
        break;
      // The record's id alone carries the answer, so its data must be empty.
      case kProceduralModule:
      case kOtherModule:
        ExpectSize(record, 0, "MODULETYPE");
        module.procedural = record.id == kProceduralModule;
        has_type = true;
        break;
      case kReadOnly:
        module.read_only = true;
        break;
      case kPrivate:
        module.is_private = true;
        break;
      case kModuleName:
        FailFormat("the dir stream's module " + module.name + " has no terminator before byte " +
                   std::to_string(record.at));
      case kModuleTerminator: {
        // Names the first one missing in this order: a module without offset and type is reported
        // for its MODULEOFFSET.
        const char* missing = !has_stream   ? "MODULESTREAMNAME"
                              : !has_offset ? "MODULEOFFSET"
                              : !has_type   ? "MODULETYPE"
                                            : nullptr;
        if (missing != nullptr) {
          FailFormat("the dir stream's module " + module.name + " has no " + missing + " record");
        }
        module.stream_name = std::move(stream_name);
        return module;
      }
      default:  // doc string, help context, cookie: not part of what the editor shows
        break;
    }
  }
}

}  // namespace

DirStream ParseDirStream(std::string_view bytes) {
  DirStream dir;
  RecordReader records(bytes);
  // Kept optional to tell a declared count of 0, which is valid for a project without modules,
  // from no record at all.
  std::optional<uint16_t> declared_modules;
  size_t declared_at = 0;
  while (!records.AtEnd()) {
    const Record record = records.Next();
    // Bytes after the terminator are not looked at. A stream that ends between records without one
    // is accepted too.
    if (record.id == kTerminator) break;
    switch (record.id) {
      case kCodePage:
        ExpectSize(record, 2, "PROJECTCODEPAGE");
        // Applies to the names that follow; one read earlier is decoded with code page 0.
        dir.code_page = LoadU16(record.data, 0);
        break;
      case kName:
        dir.name = Decoded(record.data, dir.code_page);
        break;
      case kModules:
        ExpectSize(record, 2, "PROJECTMODULES");
        declared_modules = LoadU16(record.data, 0);
        declared_at = record.at;
        break;
      case kModuleName:
        if (!declared_modules) {
          FailFormat("the dir stream's module at byte " + std::to_string(record.at) +
                     " comes before the PROJECTMODULES record");
        }
        // Consumes the records up to the module's terminator, so the loop goes on with the record
        // after it.
        dir.modules.push_back(ReadModule(records, record, dir.code_page));
        break;
      default:  // the project's other information and its references
        break;
    }
  }
  if (!declared_modules) FailFormat("the dir stream has no PROJECTMODULES record");
  // Checked after the loop, when the modules are known: 3 declared and 2 read fails.
  if (*declared_modules != dir.modules.size()) {
    FailFormat("the dir stream's PROJECTMODULES record at byte " + std::to_string(declared_at) +
               " declares " + std::to_string(*declared_modules) + " modules, but it holds " +
               std::to_string(dir.modules.size()));
  }
  return dir;
}

}  // namespace trevlin::vba
