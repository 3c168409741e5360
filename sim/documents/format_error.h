// The failure of a document's reader: what is wrong, before the file is named.
#pragma once

#include <stdexcept>
#include <string>

namespace trevlin::sim {

// Thrown by the readers of the formats inside a document; the document's reader adds the file's
// name and raises the editor's error.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] inline void FailFormat(const std::string& what) {
  throw FormatError(what);
}

}  // namespace trevlin::sim
