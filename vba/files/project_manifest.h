// The optional manifest of a project folder (project.ini): the project's name, file, host,
// protection and code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "vba/files/code_page.h"

namespace trevlin::vba {

inline constexpr std::string_view kManifestFileName = "project.ini";

struct ProjectManifest {
  std::string name = "VBAProject";
  std::string file_name;  // the project's FileName, absolute as the editor reports it
  std::string host = "Excel";
  bool locked = false;                   // the editor hides a locked project's components
  int32_t code_page = kDefaultCodePage;  // of its component files

  // The project's references in the editor's order: VBA, the host library, stdole, Office.
  std::vector<std::string> References() const;

  friend bool operator==(const ProjectManifest&, const ProjectManifest&) = default;
};

// Reads `key = value` lines (keys name, file, host, locked, codepage; whole-line comments after
// # or ;)
// over the values already in manifest. A line it cannot use leaves its key as it was and adds
// an error 321 "<file> line N: ..." to problems.
void ReadProjectManifest(std::string_view bytes, std::string_view file_name,
                         ProjectManifest& manifest, std::vector<Error>& problems);

}  // namespace trevlin::vba
