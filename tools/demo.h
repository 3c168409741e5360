// trevlin demo: a guided run of the add-in on the bundled examples, captioned step by step.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace trevlin::tools {

struct DemoOptions {
  std::filesystem::path examples;   // the folder of the example projects
  std::string program = "trevlin";  // how the closing command line names the program
};

// Prints each step's caption and the tree after it, then the command line that goes on in
// trevlin shell. Each step checks that the add-in did what its caption says; a step that finds
// otherwise goes to err. Returns kExitOk, or kExitFailed.
int RunDemo(const DemoOptions& options, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
