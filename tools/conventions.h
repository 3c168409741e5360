// What every subcommand of trevlin does alike: -h and --help, a usage error in one line, and the
// failure of a write to standard output.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace trevlin::tools {

// -h or --help.
bool IsHelpOption(std::string_view arg);

// "trevlin COMMAND: message", then "see 'trevlin COMMAND --help'" (without a command, the
// program's own); returns kExitUsage.
int UsageError(std::ostream& err, std::string_view command, std::string_view message);

// "unknown option X", with "; did you mean Y?" when one of the known options is near it (a value
// after "=" is left out of the comparison).
std::string UnknownOption(std::string_view option, std::initializer_list<std::string_view> known);

// The subcommand's status once its output is written: the output flushed, and when any write
// to it failed (a full disk, a closed pipe) a line on err and kExitFailed whatever status was.
// The program's dispatch calls it once for every subcommand, so none reports that itself.
int Finished(std::ostream& out, std::ostream& err, std::string_view command, int status);

// The text of a usage written to out; kExitOk (Finished tells whether it was written).
int ShowUsage(std::ostream& out, std::string_view usage);

}  // namespace trevlin::tools
