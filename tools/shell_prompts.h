// Boxes and dialogs shown in trevlin shell and answered at its prompt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "scenario/user_and_clock.h"
#include "sim/user/scripted_user.h"
#include "tools/line_reader.h"

namespace trevlin::tools {

// The answer's name: OK, Cancel, Abort, Retry, Ignore, Yes, No; "answer N" for another number.
std::string AnswerName(int32_t answer);

// The answer a user typed for a box with these buttons: a button's name or the start of one
// that no other button shares, letter case ignored; nothing when it fits none.
std::optional<int32_t> ParseAnswer(std::string_view typed, int32_t style);

// The text without the traces of the add-in's error reports in it, which say where in its code
// an error came from: "Trevlin.mGlobal.ImportFile(70) -> 53: File not found" reads "File not
// found".
std::string WithoutTraces(std::string_view text);

// The box as the shell shows it: its title, then each line of its text indented. The add-in's
// error report says where in its code the error came from ("Trevlin.mGlobal.ImportFile(70) ->
// 53: ..."): that trace shows with verbose only, the sentence always.
std::string DescribeBox(const scenario::ShownBox& box, bool verbose = false);
// The dialog as the shell shows it: its kind and title, its folder and proposed name.
std::string DescribeDialog(const scenario::ShownDialog& dialog);

// Asks at the prompt, again after an answer that is not one of the buttons; nothing at the
// end of the input. From a pipe, where no prompt shows, the answer taken is written after it.
sim::ScriptedUser::BoxAsker BoxPrompt(LineReader& reader, std::ostream& out, bool verbose = false);

// Asks for the files (names with blanks in double quotes), or "cancel"; resolve turns each file
// typed with a folder into the path the dialog gets. Nothing at the end of the input. From a
// pipe the choice taken is written after it.
sim::ScriptedUser::DialogAsker DialogPrompt(LineReader& reader, std::ostream& out,
                                            std::function<std::string(std::string_view)> resolve);

}  // namespace trevlin::tools
