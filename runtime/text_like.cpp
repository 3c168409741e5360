// The Like operator with binary comparison: characters are code points, compared by value.
//
// Where the editor's documentation of Like leaves room, this is what happens:
// - "[]" stands for the empty string: "ab" Like "a[]b" is true.
// - "[!]" is any one character (none is excluded from the empty list).
// - A "]" outside a list is an ordinary character, so "[]]" is "[]" and then "]".
// - Inside a list "[", "*", "?", "#" and "!" (after the first place) are ordinary characters,
//   and "-" is one when first (after "!") or last; elsewhere it joins the two characters next
//   to it into a range, by code point. A descending range such as "[z-a]" is not a valid
//   pattern, and neither is an unclosed "["; both raise error 93, checked over the whole
//   pattern before any matching, so the outcome does not depend on the text.
// - "#" is an ASCII digit 0-9; "?" and every list match one code point, or one byte that is
//   not valid UTF-8.
#include <cstddef>

#include "runtime/error.h"
#include "runtime/text.h"
#include "runtime/text_utf8.h"

namespace trevlin {
namespace {

enum class Kind { kStar, kEmpty, kAny, kDigit, kLiteral, kList };

struct Token {
  Kind kind;
  std::size_t end;          // where the next token starts in the pattern
  char32_t literal = 0;     // kLiteral
  std::string_view list{};  // kList: the characters between the brackets, without "!"
  bool negated = false;     // kList
};

// Visits the items of a list: calls visit(low, high) for each range or single character, and
// stops early when visit returns true.
template <class Visit>
bool AnyItem(std::string_view list, Visit visit) {
  for (std::size_t i = 0; i < list.size();) {
    const utf8::Char low = utf8::Decode(list, i);
    i += low.length;
    if (i + 1 < list.size() && list[i] == '-') {
      const utf8::Char high = utf8::Decode(list, i + 1);
      i += 1 + high.length;
      if (visit(low.value, high.value)) return true;
    } else if (visit(low.value, low.value)) {
      return true;
    }
  }
  return false;
}

Token ListToken(std::string_view pattern, std::size_t open) {
  std::size_t first = open + 1;
  const bool negated = first < pattern.size() && pattern[first] == '!';
  if (negated) ++first;
  const std::size_t close = pattern.find(']', first);
  if (close == std::string_view::npos) Raise(err::kInvalidPattern);
  const std::string_view list = pattern.substr(first, close - first);
  if (AnyItem(list, [](char32_t low, char32_t high) { return high < low; })) {
    Raise(err::kInvalidPattern);
  }
  if (list.empty() && !negated) return {Kind::kEmpty, close + 1};
  if (list.empty()) return {Kind::kAny, close + 1};
  return {Kind::kList, close + 1, 0, list, negated};
}

Token NextToken(std::string_view pattern, std::size_t pos) {
  switch (pattern[pos]) {
    case '*':
      return {Kind::kStar, pos + 1};
    case '?':
      return {Kind::kAny, pos + 1};
    case '#':
      return {Kind::kDigit, pos + 1};
    case '[':
      return ListToken(pattern, pos);
    default: {
      const utf8::Char c = utf8::Decode(pattern, pos);
      return {Kind::kLiteral, pos + c.length, c.value};
    }
  }
}

bool TakesOne(const Token& token, char32_t c) {
  switch (token.kind) {
    case Kind::kAny:
      return true;
    case Kind::kDigit:
      return c >= '0' && c <= '9';
    case Kind::kLiteral:
      return c == token.literal;
    case Kind::kList:
      return token.negated != AnyItem(token.list, [c](char32_t low, char32_t high) {
               return low <= c && c <= high;
             });
    case Kind::kStar:
    case Kind::kEmpty:
      break;
  }
  return false;
}

bool HasWildcards(std::string_view pattern) {
  for (const char c : pattern) {
    if (c == '*' || c == '?' || c == '#' || c == '[') return true;
  }
  return false;
}

}  // namespace

bool Like(std::string_view text, std::string_view pattern) {
  // Most patterns in use are plain names and tags.
  if (!HasWildcards(pattern)) return text == pattern;
  for (std::size_t p = 0; p < pattern.size();) p = NextToken(pattern, p).end;

  // Every token but "*" and "[]" takes exactly one character, so when one fails it is enough to
  // let the last "*" take one more character and go on from there: at most text length times
  // pattern length steps, never exponential.
  constexpr std::size_t kNoStar = std::string_view::npos;
  std::size_t t = 0;
  std::size_t p = 0;
  std::size_t star_p = kNoStar;
  std::size_t star_t = 0;
  while (t < text.size()) {
    if (p < pattern.size()) {
      const Token token = NextToken(pattern, p);
      if (token.kind == Kind::kStar) {
        star_p = p = token.end;
        star_t = t;
        continue;
      }
      if (token.kind == Kind::kEmpty) {
        p = token.end;
        continue;
      }
      const utf8::Char c = utf8::Decode(text, t);
      if (TakesOne(token, c.value)) {
        p = token.end;
        t += c.length;
        continue;
      }
    }
    if (star_p == kNoStar) return false;
    star_t += utf8::Decode(text, star_t).length;
    t = star_t;
    p = star_p;
  }
  while (p < pattern.size()) {
    const Token token = NextToken(pattern, p);
    if (token.kind != Kind::kStar && token.kind != Kind::kEmpty) return false;
    p = token.end;
  }
  return true;
}

}  // namespace trevlin
