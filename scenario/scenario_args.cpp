// Argument readers of the scenario commands.
#include "scenario/scenario_args.h"

#include <array>
#include <charconv>
#include <optional>

#include "host/message_box.h"
#include "scenario/scenario_failed.h"

namespace trevlin::scenario {

namespace {

std::string Listed(std::initializer_list<std::string_view> words) {
  std::string text;
  for (std::string_view word : words) {
    if (!text.empty()) text += ", ";
    text += word;
  }
  return text;
}

template <typename Int>
Int ParseInt(std::string_view text, std::string_view what) {
  Int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    Fail(std::string(what) + " must be a whole number, not \"" + std::string(text) + "\"");
  }
  return value;
}

struct NamedValue {
  std::string_view name;
  int32_t value;
};

}  // namespace

int32_t IntArg(std::string_view text, std::string_view what) {
  return ParseInt<int32_t>(text, what);
}

int64_t Int64Arg(std::string_view text, std::string_view what) {
  return ParseInt<int64_t>(text, what);
}

std::size_t Choice(std::string_view text, std::initializer_list<std::string_view> choices) {
  std::size_t index = 0;
  for (std::string_view choice : choices) {
    if (text == choice) return index;
    ++index;
  }
  Fail("expected one of " + Listed(choices) + ", not \"" + std::string(text) + "\"");
}

std::map<std::string, std::string, std::less<>> Options(
    const std::vector<std::string>& args, std::size_t first,
    std::initializer_list<OptionEntry> entries) {
  std::map<std::string, std::string, std::less<>> options;
  for (std::size_t i = first; i < args.size(); ++i) {
    const OptionEntry* entry = nullptr;
    for (const OptionEntry& candidate : entries) {
      if (candidate.word == args[i]) entry = &candidate;
    }
    if (entry == nullptr) {
      std::string words;
      for (const OptionEntry& candidate : entries) {
        if (!words.empty()) words += ", ";
        words += candidate.word;
      }
      Fail("unknown option \"" + args[i] + "\" (options: " + words + ")");
    }
    if (options.contains(args[i])) Fail("the option " + args[i] + " is given twice");
    std::string value;
    if (entry->takesValue) {
      if (i + 1 == args.size()) Fail("the option " + args[i] + " needs a value");
      value = args[i + 1];
    }
    options.emplace(args[i], std::move(value));
    if (entry->takesValue) ++i;
  }
  return options;
}

ComponentKind ComponentKindArg(std::string_view name) {
  // The editor's component types (vbext_ComponentType); mdichild is a VB form marked MDIChild.
  static constexpr std::array<NamedValue, 13> kTypes{{
      {"module", 1},
      {"class", 2},
      {"msform", 3},
      {"resfile", 4},
      {"form", 5},
      {"mdichild", 5},
      {"mdiform", 6},
      {"proppage", 7},
      {"usercontrol", 8},
      {"docobject", 9},
      {"related", 10},
      {"designer", 11},
      {"document", 100},
  }};
  for (const NamedValue& type : kTypes) {
    if (type.name == name) return {type.value, name == "mdichild"};
  }
  Fail("unknown component type \"" + std::string(name) +
       "\" (types: module class msform form mdiform mdichild proppage usercontrol docobject "
       "designer document resfile related)");
}

int32_t AnswerArg(std::string_view name) {
  if (const std::optional<int32_t> answer = host::MsgBoxAnswerOf(name)) return *answer;
  Fail("unknown answer \"" + std::string(name) +
       "\" (answers: OK Cancel Abort Retry Ignore Yes No)");
}

int32_t KeyCodeArg(std::string_view name) {
  static constexpr std::array<NamedValue, 13> kKeys{{
      {"Enter", 13},
      {"Escape", 27},
      {"Space", 32},
      {"PageUp", 33},
      {"PageDown", 34},
      {"End", 35},
      {"Home", 36},
      {"Left", 37},
      {"Up", 38},
      {"Right", 39},
      {"Down", 40},
      {"Delete", 46},
      {"F2", 113},
  }};
  for (const NamedValue& key : kKeys) {
    if (key.name == name) return key.value;
  }
  Fail("unknown key \"" + std::string(name) +
       "\" (keys: Enter Escape Space PageUp PageDown End Home Left Up Right Down Delete F2)");
}

}  // namespace trevlin::scenario
