// The reader of standard input: libedit's line editor at a terminal when the build found it,
// else the stream reader.
#include <iostream>

#include "tools/line_reader.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace trevlin::tools {

#if TREVLIN_HAVE_LIBEDIT
// tools/edit_line_reader.cpp.
std::unique_ptr<LineReader> MakeEditLineReader();
#endif

namespace {

bool IsTerminal(int descriptor) {
#ifdef _WIN32
  return _isatty(descriptor) != 0;
#else
  return isatty(descriptor) != 0;
#endif
}

}  // namespace

bool HasLineEditor() {
  return TREVLIN_HAVE_LIBEDIT != 0;
}

std::unique_ptr<LineReader> MakeStandardInputReader() {
  const bool terminal = IsTerminal(0);
#if TREVLIN_HAVE_LIBEDIT
  if (terminal && IsTerminal(1)) {
    if (std::unique_ptr<LineReader> editor = MakeEditLineReader()) return editor;
  }
#endif
  return MakeStreamLineReader(std::cin, std::cout, terminal);
}

}  // namespace trevlin::tools
