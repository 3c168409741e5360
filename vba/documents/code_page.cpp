// Decoding a project's code page through the code page of the component files, lenient where
// that one is strict.
#include "vba/documents/code_page.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "runtime/error.h"
#include "runtime/text_utf8.h"
#include "vba/documents/format_error.h"
#include "vba/files/code_page.h"

namespace trevlin::vba {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// GB18030, the one code page with characters of four bytes; the others have one or two.
constexpr int32_t kGb18030 = 54936;

CodePage Open(uint32_t number) {
  try {
    return CodePage(static_cast<int32_t>(number));
  } catch (const RuntimeError&) {
    FailFormat("code page " + std::to_string(number) + " cannot be decoded on this system");
  }
}

// What each sequence of one or two bytes decodes to, asked of the converter once: a text of many
// undefined bytes costs one call per distinct sequence, not several per byte.
class SequenceTexts {
 public:
  explicit SequenceTexts(const CodePage& code_page) : code_page_(code_page) {}

  const std::optional<std::string>& Of(std::string_view bytes) {
    const auto first = static_cast<uint8_t>(bytes[0]);
    if (bytes.size() == 1) {
      if (!single_known_[first]) {
        single_known_[first] = true;
        single_[first] = Decode(bytes);
      }
      return single_[first];
    }
    const auto key = static_cast<uint16_t>(first << 8 | static_cast<uint8_t>(bytes[1]));
    const auto found = pairs_.find(key);
    if (found != pairs_.end()) return found->second;
    return pairs_.emplace(key, Decode(bytes)).first->second;
  }

 private:
  std::optional<std::string> Decode(std::string_view bytes) const {
    std::string text;
    if (!code_page_.Decode(bytes, text)) return std::nullopt;
    return text;
  }

  const CodePage& code_page_;
  std::array<bool, 256> single_known_{};
  std::array<std::optional<std::string>, 256> single_;
  std::unordered_map<uint16_t, std::optional<std::string>> pairs_;
};

}  // namespace

DecodedText DecodeCodePage(std::string_view bytes, const CodePage& converter) {
  DecodedText text;
  if (converter.Decode(bytes, text.utf8)) return text;
  text.lossy = true;
  // Room for the most it can become, each byte a U+FFFD, so that it never grows by copying.
  text.utf8.reserve(bytes.size() * kReplacement.size());
  if (converter.number() == kUtf8CodePage) {
    // Each byte that starts no valid sequence is one U+FFFD.
    for (size_t at = 0; at < bytes.size();) {
      const utf8::Char c = utf8::Decode(bytes, at);
      if (c.value >= utf8::kInvalidByteBase) {
        text.utf8 += kReplacement;
      } else {
        text.utf8 += bytes.substr(at, c.length);
      }
      at += c.length;
    }
    return text;
  }
  // Character by character, a character being one, two or (in GB18030) four bytes, so that only
  // what the code page does not define becomes U+FFFD, the same on every system.
  SequenceTexts sequences(converter);
  for (size_t at = 0; at < bytes.size();) {
    size_t taken = 0;
    for (const size_t length : {1, 2}) {
      if (at + length > bytes.size()) break;
      if (const std::optional<std::string>& decoded = sequences.Of(bytes.substr(at, length))) {
        text.utf8 += *decoded;
        taken = length;
        break;
      }
    }
    if (taken == 0 && converter.number() == kGb18030 && at + 4 <= bytes.size() &&
        converter.Decode(bytes.substr(at, 4), text.utf8)) {
      taken = 4;
    }
    if (taken == 0) {
      text.utf8 += kReplacement;
      taken = 1;
    }
    at += taken;
  }
  return text;
}

DecodedText DecodeCodePage(std::string_view bytes, uint32_t code_page) {
  return DecodeCodePage(bytes, Open(code_page == 0 ? kSystemAnsiCodePage : code_page));
}

}  // namespace trevlin::vba
