// Parsing project.ini, one line at a time, so a bad line costs only itself.
#include "vba/files/project_manifest.h"

#include <algorithm>
#include <array>

#include "runtime/text.h"
#include "vba/files/file_error.h"
#include "vba/files/line_reader.h"
#include "vba/files/module_text.h"

namespace trevlin::vba {
namespace {

// Turns the manifest's bytes into lines and sets fields of a ProjectManifest that already holds
// values. ReadProjectManifest drives it: ReadLine splits a line and checks its key, then Apply
// checks the value and stores it. Both refuse by raising, and the loop catches that and adds it to
// problems. The list of keys already set is carried from line to line.
constexpr std::array<std::string_view, 5> kKeys = {"name", "file", "host", "locked", "codepage"};

// Sets one key; raises 321 for a value it cannot take.
void Apply(std::string_view key, std::string_view value, std::string_view file_name, size_t line,
           ProjectManifest& manifest) {
  if (value.empty()) {
    RaiseFileError(kInvalidFileFormat, file_name, line, std::string(key) + " has no value");
  }
  if (EqualsIgnoreCase(key, "locked")) {
    if (EqualsIgnoreCase(value, "yes")) {
      manifest.locked = true;
    } else if (EqualsIgnoreCase(value, "no")) {
      manifest.locked = false;
    } else {
      RaiseFileError(kInvalidFileFormat, file_name, line,
                     "locked is yes or no, not " + std::string(value));
    }
  } else if (EqualsIgnoreCase(key, "codepage")) {
    const std::optional<int32_t> number = ParseCodePage(value);
    if (!number) {
      RaiseFileError(kInvalidFileFormat, file_name, line,
                     "codepage is the number of a code page this system can convert (1252, 932, "
                     "950 ...), not " +
                         std::string(value));
    }
    manifest.code_page = *number;
  } else if (EqualsIgnoreCase(key, "name")) {
    manifest.name = value;
  } else if (EqualsIgnoreCase(key, "file")) {
    manifest.file_name = value;
  } else {
    // Only host is left here, since ReadLine passes on nothing but entries of kKeys. A key added
    // to that table needs its own branch above, or its value would land in host.
    manifest.host = value;
  }
}

void ReadLine(std::string_view text, std::string_view file_name, size_t line,
              std::vector<std::string_view>& seen, ProjectManifest& manifest) {
  text = TrimBlanks(text);
  // A comment mark counts only at the start of a line: "name = A # B" sets the name to "A # B".
  if (text.empty() || text.front() == '#' || text.front() == ';') return;
  // The first equals sign splits the line, so a value may hold more of them: "file = a=b.xlsm"
  // gives "a=b.xlsm".
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    RaiseFileError(kInvalidFileFormat, file_name, line, "expected key = value");
  }
  const std::string_view key = TrimBlanks(text.substr(0, equals));
  const auto known = std::find_if(kKeys.begin(), kKeys.end(),
                                  [&](std::string_view k) { return EqualsIgnoreCase(k, key); });
  if (known == kKeys.end()) {
    RaiseFileError(
        kInvalidFileFormat, file_name, line,
        "unknown key " + std::string(key) + " (the keys are name, file, host, locked, codepage)");
  }
  if (std::find(seen.begin(), seen.end(), *known) != seen.end()) {
    RaiseFileError(kInvalidFileFormat, file_name, line,
                   std::string(*known) + " is given twice; the first one counts");
  }
  Apply(*known, TrimBlanks(text.substr(equals + 1)), file_name, line, manifest);
  // Reached only when Apply did not raise, so a refused value does not use up its key: "locked =
  // maybe" followed by "locked = yes" reports one problem and still locks the project.
  seen.push_back(*known);
}

}  // namespace

std::vector<std::string> ProjectManifest::References() const {
  return {"VBA", host, "stdole", "Office"};
}

void ReadProjectManifest(std::string_view bytes, std::string_view file_name,
                         ProjectManifest& manifest, std::vector<Error>& problems) {
  std::vector<std::string> lines;
  try {
    lines = ReadTextLines(bytes, file_name, TextEncoding::kUtf8);
  } catch (const RuntimeError& e) {
    problems.push_back(e.error());
    // Without lines there is nothing to apply, so the manifest keeps its values.
    return;
  }
  std::vector<std::string_view> seen;
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      ReadLine(lines[i], file_name, i + 1, seen, manifest);
    } catch (const RuntimeError& e) {
      problems.push_back(e.error());
    }
  }
}

}  // namespace trevlin::vba
