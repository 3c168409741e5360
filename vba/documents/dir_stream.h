// The dir stream of a VBA project ([MS-OVBA] 2.3.4.2), decompressed: the project's name and
// code page and the records of its modules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::vba {

struct DirModule {
  // MODULENAMEUNICODE when it is there (the name the editor shows), else MODULENAME decoded.
  std::string name;
  // MODULESTREAMNAME's Unicode form when it is there, else its code-page form decoded.
  std::string stream_name;
  uint32_t text_offset = 0;  // MODULEOFFSET: where the compressed source starts in its stream
  bool procedural = true;    // MODULETYPE 0x0021; 0x0022 is a class, document or designer
  bool read_only = false;
  bool is_private = false;
};

struct DirStream {
  uint32_t code_page = 0;  // PROJECTCODEPAGE as stored; 0 means the system's ANSI code page
  std::string name;        // PROJECTNAME
  std::vector<DirModule> modules;
};

// Reads the records in their order. Fails (FormatError naming the record and its byte) for a
// record whose size runs past the end of the stream, a record of fixed size with another size,
// a record where another is required, a module without its name, stream name, offset or type,
// and a module count that is not the number of modules.
DirStream ParseDirStream(std::string_view bytes);

}  // namespace trevlin::vba
