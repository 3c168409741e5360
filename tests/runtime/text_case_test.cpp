// Tests of case folding and of the comparisons without regard to case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "runtime/text_utf8.h"

namespace trevlin {
namespace {

std::string Encode(char32_t c) {
  std::string text;
  utf8::Append(text, c);
  return text;
}

int Sign(int n) {
  return (n > 0) - (n < 0);
}

struct Folding {
  std::string text;
  std::string folded;
};

TEST(FoldCaseTest, FoldsEachCharacterByTheSimpleMapping) {
  const std::vector<Folding> cases = {
      {"", ""},
      {"Hello, World! 123", "hello, world! 123"},
      {"@[`{", "@[`{"},  // the neighbours of A-Z and a-z
      {"ÄÖÜ äöü", "äöü äöü"},
      {"ΣΑΣ σας", "σασ σασ"},  // final sigma folds to sigma
      {"ЖУК жук", "жук жук"},
      {"ß", "ß"},        // simple folding keeps sharp s one character
      {"ẞ", "ß"},        // U+1E9E: capital sharp s, status S
      {"İ", "İ"},        // U+0130 folds only under the full or Turkic mapping
      {"I", "i"},        // not the Turkic dotless i
      {"K", "k"},        // U+212A Kelvin sign: three bytes become one
      {"ǅ", "ǆ"},        // a title-case letter
      {"ꭰ", "Ꭰ"},      // U+AB70 Cherokee: folds to the capital
      {"𐐀", "𐐨"},        // U+10400 Deseret, four bytes
      {"𞤀", "𞤢"},  // U+1E900 Adlam, the last block of the table
      {"Straße Ölfeld", "straße ölfeld"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}

TEST(FoldCaseTest, KeepsBytesThatAreNotUtf8) {
  const std::vector<Folding> cases = {
      {"\xFF", "\xFF"},
      {"A\xC3", "a\xC3"},    // truncated sequence at the end
      {"\xC3(A", "\xC3(a"},  // lead byte followed by ASCII
      {"\xC0\xAF"
       "B",
       "\xC0\xAF"
       "b"},                                     // overlong "/"
      {"\xED\xA0\x80Ä", "\xED\xA0\x80ä"},        // a surrogate, then a letter
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // above U+10FFFF
      {"\x80Ж\xBF", "\x80ж\xBF"},                // stray continuation bytes
  };
  for (const auto& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}

// The generated table against the Unicode data it came from, where that data is installed:
// every C and S mapping is taken, and every other code point stays as it is.
TEST(FoldCaseTest, AgreesWithTheUnicodeData) {
  std::ifstream file("/usr/share/unicode/CaseFolding.txt");
  if (!file) GTEST_SKIP() << "CaseFolding.txt is not installed";
  std::vector<char32_t> simple(0x110000);
  std::iota(simple.begin(), simple.end(), char32_t{0});
  int mappings = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string code, status, target;
    std::getline(fields, code, ';');
    std::getline(fields, status, ';');
    std::getline(fields, target, ';');
    if (status != " C" && status != " S") continue;
    simple[std::stoul(code, nullptr, 16)] = static_cast<char32_t>(std::stoul(target, nullptr, 16));
    ++mappings;
  }
  ASSERT_GT(mappings, 1400);
  std::string text, expected;
  for (char32_t c = 0; c < simple.size(); ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    utf8::Append(text, c);
    utf8::Append(expected, simple[c]);
  }
  if (FoldCase(text) == expected) return;
  for (char32_t c = 0, wrong = 0; c < simple.size() && wrong < 10; ++c) {
    if (FoldCase(Encode(c)) != Encode(simple[c])) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
      ++wrong;
    }
  }
}

struct Pair {
  std::string a;
  std::string b;
  bool equal;
};

const std::vector<Pair>& Pairs() {
  static const std::vector<Pair> pairs = {
      {"", "", true},
      {"", "a", false},
      {"abc", "ABC", true},
      {"abc", "abd", false},
      {"abc", "abcd", false},
      {"Ä", "ä", true},
      {"Ä", "A", false},
      {"Σ", "σ", true},
      {"Σ", "ς", true},
      {"σ", "ς", true},
      {"Ж", "ж", true},
      {"Жук", "ЖУК", true},
      {"ß", "ss", false},
      {"ß", "SS", false},
      {"ß", "ẞ", true},
      {"K", "k", true},  // Kelvin sign: different lengths in bytes
      {"ǅ", "Ǆ", true},
      {"İ", "i", false},
      {"VBAProject(C:\\Ärger\\Mappe1.xlsm)", "vbaproject(c:\\ärger\\MAPPE1.XLSM)", true},
      {"VBAProject(C:\\Ärger\\Mappe1.xlsm)", "vbaproject(c:\\Ärger\\MAPPE2.XLSM)", false},
      {"\xFF", "\xFF", true},
      {"\xFF", "\xFE", false},
      {"a\xC3", "A\xC3", true},
      {"\xC3", "\xC3\x84", false},  // a lone lead byte is not the letter it starts
      {"\xC3\x84", "\xC3\xA4", true},
  };
  return pairs;
}

TEST(EqualsIgnoreCaseTest, ComparesTheFoldedCharacters) {
  for (const auto& p : Pairs()) {
    EXPECT_EQ(EqualsIgnoreCase(p.a, p.b), p.equal) << p.a << " / " << p.b;
    EXPECT_EQ(EqualsIgnoreCase(p.b, p.a), p.equal) << p.b << " / " << p.a;
  }
}

TEST(EqualsIgnoreCaseTest, AgreesWithFoldCaseAndCompareAndHash) {
  for (const auto& p : Pairs()) {
    const bool folded_equal = FoldCase(p.a) == FoldCase(p.b);
    EXPECT_EQ(EqualsIgnoreCase(p.a, p.b), folded_equal) << p.a << " / " << p.b;
    EXPECT_EQ(CompareIgnoreCase(p.a, p.b) == 0, folded_equal) << p.a << " / " << p.b;
    if (folded_equal) {
      EXPECT_EQ(HashIgnoreCase(p.a), HashIgnoreCase(p.b)) << p.a;
    }
  }
}

// Keys as long as the tree's, so that the eight-byte steps and the byte steps after them both
// see every difference. Flipping bit 0x20 changes the case of a letter and makes any other
// character another one (such as "@" and "`", "[" and "{"); a change to "~" sorts last.
TEST(EqualsIgnoreCaseTest, SeesADifferenceAtEveryPositionOfALongKey) {
  const std::string key = "VBAProject(C:\\Work\\AZaz@[`{Quarterly.xlsm)..Module1..Main_2";
  for (std::size_t k = 0; k < key.size(); ++k) {
    std::string other = key;
    const char c = key[k];
    other[k] = static_cast<char>(c ^ 0x20);
    const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    EXPECT_EQ(EqualsIgnoreCase(key, other), letter) << other;
    EXPECT_EQ(CompareIgnoreCase(key, other) == 0, letter) << other;

    other[k] = '~';
    EXPECT_FALSE(EqualsIgnoreCase(key, other)) << other;
    EXPECT_LT(CompareIgnoreCase(key, other), 0) << other;
    EXPECT_GT(CompareIgnoreCase(other, key), 0) << other;
    EXPECT_FALSE(EqualsIgnoreCase(key, key.substr(0, k))) << k;
    EXPECT_GT(CompareIgnoreCase(key, key.substr(0, k)), 0) << k;
  }
}

// A character of three bytes against one of one byte moves the two texts out of step.
TEST(EqualsIgnoreCaseTest, ComparesLongTextsOutOfStep) {
  const std::string kelvin = "K";
  const std::string k = "k";
  const std::string tail = "-Module1..SomeProcedureWithALongName";
  const std::string changed = tail.substr(0, 20) + "!" + tail.substr(21);
  EXPECT_TRUE(EqualsIgnoreCase(kelvin + tail, k + FoldCase(tail)));
  EXPECT_FALSE(EqualsIgnoreCase(kelvin + tail, k + tail + "x"));
  EXPECT_FALSE(EqualsIgnoreCase(kelvin + tail, k + changed));
  EXPECT_EQ(CompareIgnoreCase(kelvin + tail + "b", k + tail + "A"), 1);
}

struct Order {
  std::string a;
  std::string b;
  int sign;
};

TEST(CompareIgnoreCaseTest, OrdersByFoldedCodePoints) {
  const std::vector<Order> cases = {
      {"a", "B", -1},  // a binary comparison would put "B" first
      {"B", "a", 1},
      {"apple", "APPLE pie", -1},
      {"", "a", -1},
      {"Z", "ä", -1},
      {"Ä", "b", 1},  // ä is U+00E4
      {"ж", "Я", -1},
      {"Ω", "ω", 0},
      {"ß", "ss", 1},
      {"_", "a", -1},                   // "_" lies between the capitals and the small letters
      {"_", "A", -1},                   // and is compared with the folded "a"
      {"\xFF", "\xF4\x8F\xBF\xBF", 1},  // an invalid byte after U+10FFFF
      {"Module10", "module9", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sign(CompareIgnoreCase(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(CompareIgnoreCase(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
  }
}

TEST(CompareIgnoreCaseTest, SortsNamesWithoutRegardToCase) {
  std::vector<std::string> names = {"Zebra", "ärger", "alpha", "ÄRGER2", "Beta",
                                    "beta1", "Ωmega", "жук",   "Жаба",   "ALPHA0"};
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CompareIgnoreCase(a, b) < 0;
  });
  const std::vector<std::string> sorted = {"alpha", "ALPHA0", "Beta",  "beta1", "Zebra",
                                           "ärger", "ÄRGER2", "Ωmega", "Жаба",  "жук"};
  EXPECT_EQ(names, sorted);
}

}  // namespace
}  // namespace trevlin
