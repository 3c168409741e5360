// A VBA project read from its storage in a compound file ([MS-OVBA] 2.2): the project's name,
// code page and protection, and every module as the editor would load it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vba/documents/compound_file.h"
#include "vba/files/component_file.h"

namespace trevlin::vba {

// A module that could not be read, or was read with a loss; the others still are.
struct ModuleProblem {
  std::string module;
  std::string what;
  bool left_out = true;  // false: the module is there, with what is said lost
};

struct VbaProject {
  std::string name;
  uint32_t code_page = 0;  // as stored: 0 is the system's ANSI code page
  bool locked = false;     // locked for viewing
  bool is_signed = false;  // a digital signature is stored beside the project
  // In the dir stream's order, typed from the dir stream and the PROJECT stream, named by
  // MODULENAMEUNICODE. Without the header a component file would have: the editor gives it.
  std::vector<ComponentFile> components;
  std::vector<ModuleProblem> problems;
};

// Reads the project whose storage (the root of vbaProject.bin, or _VBA_PROJECT_CUR or Macros of
// a binary document) holds the VBA storage and the PROJECT stream. Fails (FormatError) when
// either is missing or the dir stream cannot be read; a module that cannot be read is a
// problem and the rest is read. The modules' sources may decompress to source_limit bytes in
// all; a module past that is a problem.
VbaProject ReadVbaProject(const CompoundFile& file, uint32_t storage,
                          size_t source_limit = size_t{256} << 20);

}  // namespace trevlin::vba
