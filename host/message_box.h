// Message boxes: their styles, icons and answers, the answers' names, and the buttons of each
// style.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace trevlin::host {

// Button styles: the low four bits of a box's style.
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;

// Icons.
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;

// Answers: the button the user pressed.
inline constexpr int32_t vbOK = 1;
inline constexpr int32_t vbCancel = 2;
inline constexpr int32_t vbAbort = 3;
inline constexpr int32_t vbRetry = 4;
inline constexpr int32_t vbIgnore = 5;
inline constexpr int32_t vbYes = 6;
inline constexpr int32_t vbNo = 7;

struct NamedMsgBoxAnswer {
  std::string_view name;  // the button's caption without its access key
  int32_t answer;
};

inline constexpr std::array<NamedMsgBoxAnswer, 7> kMsgBoxAnswers{{
    {"OK", vbOK},
    {"Cancel", vbCancel},
    {"Abort", vbAbort},
    {"Retry", vbRetry},
    {"Ignore", vbIgnore},
    {"Yes", vbYes},
    {"No", vbNo},
}};

// The answer of that name (exact letter case); nothing for another name.
inline std::optional<int32_t> MsgBoxAnswerOf(std::string_view name) {
  for (const NamedMsgBoxAnswer& entry : kMsgBoxAnswers) {
    if (entry.name == name) return entry.answer;
  }
  return std::nullopt;
}

// The name of an answer; empty for a number that is no answer.
inline std::string_view MsgBoxAnswerName(int32_t answer) {
  for (const NamedMsgBoxAnswer& entry : kMsgBoxAnswers) {
    if (entry.answer == answer) return entry.name;
  }
  return {};
}

// The answers a box of that style can give, in the order of its buttons; none for a button style
// the editor's language does not define.
inline std::vector<int32_t> MsgBoxButtons(int32_t style) {
  switch (style & 0xF) {
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
    case vbOKOnly:
      return {vbOK};
    default:
      return {};
  }
}

}  // namespace trevlin::host
