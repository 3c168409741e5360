// Tests of the Like operator with binary comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raised_error.h"
#include "runtime/text.h"

namespace trevlin {
namespace {

struct LikeCase {
  std::string text;
  std::string pattern;
  bool matches;
};

TEST(LikeTest, MatchesAsTheEditorDoes) {
  const std::vector<LikeCase> cases = {
      // The examples of the editor's documentation.
      {"aBBBa", "a*a", true},
      {"F", "[A-Z]", true},
      {"F", "[!A-Z]", false},
      {"a2a", "a#a", true},
      {"aM5b", "a[L-P]#[!c-e]", true},
      {"BAT123khg", "B?T*", true},
      {"CAT123khg", "B?T*", false},
      {"ab", "a*b", true},
      {"a*b", "a[*]b", true},
      {"axxxxxb", "a[*]b", false},
      {"a[xyz", "a[[]*", true},
      // Binary comparison: letter case counts; no wildcard means an exact comparison.
      {"F", "f", false},
      {"Access", "Access", true},
      {"access", "Access", false},
      {"Access ", "Access", false},
      // Component names against the image patterns of host documents.
      {"Sheet1", "Sheet*", true},
      {"Sheet", "Sheet*", true},
      {"sheet1", "Sheet*", false},
      {"Report_Orders", "Report_*", true},
      {"ThisWorkbook", "ThisWorkbook", true},
      // Empty text and empty pattern.
      {"", "", true},
      {"", "*", true},
      {"", "**", true},
      {"", "?", false},
      {"a", "", false},
      // "[]" is the empty string; "[!]" is any one character.
      {"", "[]", true},
      {"ab", "a[]b", true},
      {"a", "[]", false},
      {"a", "[!]", true},
      {"", "[!]", false},
      // "?" and lists take one code point, of any length in bytes.
      {"ä", "?", true},
      {"ä", "??", false},
      {"日本", "??", true},
      {"😀", "?", true},
      {"x😀y", "x?y", true},
      {"ä", "[äöü]", true},
      {"ö", "[!äöü]", false},
      // A byte that is not UTF-8 is one character of its own.
      {"\xFF", "?", true},
      {"a\xC3"
       "b",
       "a?b", true},
      {"a\xC3"
       "b",
       "a\xC3"
       "b",
       true},
      {"\xC3\xA4", "\xC3?", false},  // "ä" is one character, not the byte C3 and another
      // "#" is an ASCII digit.
      {"5", "#", true},
      {"x", "#", false},
      {"٣", "#", false},  // ARABIC-INDIC DIGIT THREE
      {"2024-01", "####-##", true},
      // Special characters as themselves.
      {"*", "[*]", true},
      {"?", "[?]", true},
      {"#", "[#]", true},
      {"a", "[?]", false},
      {"[", "[[]", true},
      {"]", "]", true},
      {"]", "[]]", true},  // "[]" and then "]"
      {"!", "!", true},
      {"!", "[!!]", false},
      {"x", "[!!]", true},
      // "-" at the start (after "!") or the end of a list is itself.
      {"-", "[-a]", true},
      {"-", "[a-]", true},
      {"b", "[a-]", false},
      {"-", "[!-]", false},
      {"x", "[!-]", true},
      {"-", "[!a-c]", true},
      // Ranges by code point.
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"ä", "[a-z]", false},
      {"ä", "[à-ÿ]", true},
      {"Ж", "[А-Я]", true},
      {"ж", "[А-Я]", false},
      {"q", "[a-cx-z]", false},
      {"y", "[a-cx-z]", true},
      {"a", "[a-a]", true},
      // Stars: each takes what the rest of the pattern leaves.
      {"abc", "*c", true},
      {"abc", "*b", false},
      {"abcbc", "*bc", true},
      {"aaa", "a*a*a", true},
      {"aa", "a*a*a", false},
      {"xabcabd", "*abd", true},
      {"mississippi", "m*iss*ppi", true},
      {"mississippi", "*sip*", true},
      {"mississippi", "*sipp", false},
      {"abc", "a***c", true},
      {"ac", "a*?c", false},
      {"abc", "a*?c", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Like(c.text, c.pattern), c.matches)
        << '"' << c.text << "\" Like \"" << c.pattern << '"';
  }
}

TEST(LikeTest, RaisesInvalidPatternForAnUnclosedListOrADescendingRange) {
  const std::vector<LikeCase> cases = {
      {"a[xyz", "a[*", false}, {"x", "[", false},     {"x", "[!", false},
      {"x", "x[a-", false},    {"", "abc[", false},  // checked even though the text fails before it
      {"zzz", "y*[", false},   {"a", "[z-a]", false}, {"b", "[a-cz-x]", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaisedNumber([&] { Like(c.text, c.pattern); }), err::kInvalidPattern)
        << '"' << c.text << "\" Like \"" << c.pattern << '"';
  }
}

// Patterns that make a naive backtracking matcher take exponential time.
TEST(LikeTest, StaysFastOnPatternsWithManyStars) {
  const std::string text(5000, 'a');
  std::string pattern;
  for (int i = 0; i < 40; ++i) pattern += "*a";
  EXPECT_FALSE(Like(text, pattern + "*b"));
  EXPECT_TRUE(Like(text, pattern + "*"));
  EXPECT_TRUE(Like(text + "b", pattern + "*b"));
  EXPECT_FALSE(Like(std::string(30, 'a'), std::string(31, '?')));
}

}  // namespace
}  // namespace trevlin
