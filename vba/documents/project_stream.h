// The PROJECT stream of a VBA project ([MS-OVBA] 2.3.1): which modules are documents, classes
// and designers, and whether the project is locked for viewing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::vba {

struct ProjectProperties {
  std::vector<std::string> documents;  // Document=ThisWorkbook/&H00000000
  std::vector<std::string> modules;    // Module=
  std::vector<std::string> classes;    // Class=
  std::vector<std::string> designers;  // BaseClass=, the forms
  // GC="...", decrypted, is 0x00: the project is locked for viewing (2.3.1.17).
  bool locked = false;
};

// Reads the properties from the stream's text (decoded, its lines ending in CR LF), up to its
// first section ([Host Extender Info]). Lines it does not know, and a GC it cannot decrypt,
// are skipped: the editor's own choices do not depend on them.
ProjectProperties ParseProjectStream(std::string_view text);

// The data obfuscated by [MS-OVBA] 2.4.3 Data Encryption, written as hex digits (CMG, DPB, GC).
// Fails (FormatError) for hex that is malformed, cut off, or of a version other than 2.
std::string DecryptProjectData(std::string_view hex);

}  // namespace trevlin::vba
