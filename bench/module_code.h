// The generated modules of the benchmarks.
#pragma once

#include <string>

namespace trevlin::bench {

// A module of count procedures, each of linesEach lines: a comment, the Sub, a body, End Sub.
inline std::string ModuleCode(int count, int linesEach) {
  std::string code = "Option Explicit\n";
  for (int i = 0; i < count; ++i) {
    code += "' Procedure " + std::to_string(i) + "\n";
    code += "Public Sub P" + std::to_string(i) + "()\n";
    for (int line = 3; line < linesEach; ++line)
      code += "    Debug.Print " + std::to_string(line) + "\n";
    code += "End Sub\n";
  }
  return code;
}

}  // namespace trevlin::bench
