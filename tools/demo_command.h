// trevlin demo: its arguments and usage.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace trevlin::tools {

// The text of trevlin demo --help.
extern const char* const kDemoUsage;

int RunDemoCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
