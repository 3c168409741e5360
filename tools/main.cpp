// The trevlin program: the simulated editor with the add-in, from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "tools/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return trevlin::tools::RunCommandLine(args, std::cout, std::cerr);
}
