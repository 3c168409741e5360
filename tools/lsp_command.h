// trevlin lsp: the language server over standard input and output.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace trevlin::tools {

// The text of trevlin lsp --help.
extern const char* const kLspUsage;

int RunLspCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
