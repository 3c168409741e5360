// Reading the arguments of scenario commands: numbers, keywords, options, component types and
// message-box answers, each failing the command with what it expected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::scenario {

// what names the argument in the failure ("LINE", "MS").
int32_t IntArg(std::string_view text, std::string_view what);
int64_t Int64Arg(std::string_view text, std::string_view what);

// The index of text among choices; fails naming them all.
std::size_t Choice(std::string_view text, std::initializer_list<std::string_view> choices);

// A trailing option: a word alone (locked) or a word and its value (name NAME).
struct OptionEntry {
  std::string_view word;
  bool takesValue = true;
};
// The options in args from first on, by word (a flag maps to ""). A word that is no option, an
// option twice or one without its value fails.
std::map<std::string, std::string, std::less<>> Options(const std::vector<std::string>& args,
                                                        std::size_t first,
                                                        std::initializer_list<OptionEntry> entries);

// The component type of an add command's TYPE.
struct ComponentKind {
  int32_t type = 0;
  bool mdiChild = false;
};
ComponentKind ComponentKindArg(std::string_view name);

// vbOK, vbCancel ... for OK, Cancel, Abort, Retry, Ignore, Yes, No.
int32_t AnswerArg(std::string_view name);

// The key code of a key name: Enter, Escape, Delete, F2 ...
int32_t KeyCodeArg(std::string_view name);

}  // namespace trevlin::scenario
