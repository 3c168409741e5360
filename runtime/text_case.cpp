// Case folding and the comparisons without regard to case, from the generated folding table.
#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/text.h"
#include "runtime/text_utf8.h"

namespace trevlin {
namespace {

#include "runtime/case_folding_table.inc"

// Invalid bytes (utf8::kInvalidByteBase and up) lie beyond kFoldEnd, so they stay as they are.
char32_t Fold(char32_t c) {
  if (c >= kFoldEnd) return c;
  return static_cast<char32_t>(static_cast<std::int32_t>(c) +
                               kFoldDelta[kFoldBlock[c >> kFoldBlockShift]][c & kFoldBlockMask]);
}

unsigned char FoldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Eight bytes at a time while both texts are ASCII: the keys of a tree are mostly ASCII, and
// they are compared many times a second.
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t Load8(std::string_view text, std::size_t pos) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + pos, sizeof word);
  return word;
}

// Lower-cases eight ASCII bytes at once. No byte below 0x80 carries into its neighbour when
// 0x3F or 0x25 is added to it.
std::uint64_t FoldAscii8(std::uint64_t word) {
  const std::uint64_t at_least_a = word + (0x80 - 'A') * kOnes;
  const std::uint64_t above_z = word + (0x7F - 'Z') * kOnes;
  const std::uint64_t upper = at_least_a & ~above_z & kHighBits;
  return word | upper >> 2;
}

// Walks both texts character by character in step, folding each, and stops at the first pair
// that differs. Returns that pair's order, or the order of the lengths when one text runs out.
int CompareFolded(std::string_view a, std::string_view b, bool equality_only) {
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i + 8 <= a.size() && j + 8 <= b.size()) {
      const std::uint64_t wa = Load8(a, i);
      const std::uint64_t wb = Load8(b, j);
      if ((wa | wb) & kHighBits) break;
      if (wa != wb && FoldAscii8(wa) != FoldAscii8(wb)) {
        if (equality_only) return 1;
        for (;; ++i, ++j) {
          const unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
          const unsigned char cb = FoldAscii(static_cast<unsigned char>(b[j]));
          if (ca != cb) return ca < cb ? -1 : 1;
        }
      }
      i += 8;
      j += 8;
    }
    if (i == a.size() || j == b.size()) {
      if (i == a.size() && j == b.size()) return 0;
      return i == a.size() ? -1 : 1;
    }
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[j]);
    if ((ca | cb) < 0x80) {
      const unsigned char fa = FoldAscii(ca);
      const unsigned char fb = FoldAscii(cb);
      if (fa != fb) return fa < fb ? -1 : 1;
      ++i;
      ++j;
      continue;
    }
    const utf8::Char xa = utf8::Decode(a, i);
    const utf8::Char xb = utf8::Decode(b, j);
    const char32_t fa = Fold(xa.value);
    const char32_t fb = Fold(xb.value);
    if (fa != fb) return fa < fb ? -1 : 1;
    i += xa.length;
    j += xb.length;
  }
}

}  // namespace

std::string FoldCase(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t ascii_end = i;
    while (ascii_end < utf8.size() && static_cast<unsigned char>(utf8[ascii_end]) < 0x80) {
      ++ascii_end;
    }
    if (ascii_end > i) {
      const std::size_t start = folded.size();
      folded.append(utf8, i, ascii_end - i);
      for (std::size_t k = start; k < folded.size(); ++k) {
        folded[k] = static_cast<char>(FoldAscii(static_cast<unsigned char>(folded[k])));
      }
      i = ascii_end;
      continue;
    }
    const utf8::Char x = utf8::Decode(utf8, i);
    utf8::Append(folded, Fold(x.value));
    i += x.length;
  }
  return folded;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a == b) return true;
  return CompareFolded(a, b, true) == 0;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
  return CompareFolded(a, b, false);
}

std::size_t HashIgnoreCase(std::string_view text) {
  // 64-bit FNV-1a over the folded characters.
  std::uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](char32_t c) { hash = (hash ^ c) * 1099511628211u; };
  for (std::size_t i = 0; i < text.size();) {
    // Eight ASCII bytes folded at once, then mixed one by one: the same hash as a byte at a time.
    if (i + 8 <= text.size()) {
      const std::uint64_t word = Load8(text, i);
      if ((word & kHighBits) == 0) {
        const std::uint64_t folded = FoldAscii8(word);
        for (int k = 0; k < 8; ++k) {
          mix(static_cast<char32_t>(
              folded >> (8 * (std::endian::native == std::endian::little ? k : 7 - k)) & 0xFF));
        }
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      mix(FoldAscii(c));
      ++i;
      continue;
    }
    const utf8::Char x = utf8::Decode(text, i);
    mix(Fold(x.value));
    i += x.length;
  }
  return static_cast<std::size_t>(hash);
}

}  // namespace trevlin
