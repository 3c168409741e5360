// Choosing the conversion of a code page, and finding the character an encoding cannot hold.
#include "vba/files/code_page.h"

#include "runtime/error.h"
#include "runtime/text_utf8.h"
#include "runtime/windows1252.h"
#include "vba/files/system_code_page.h"

namespace trevlin::vba {

namespace {

// Code pages are 16-bit numbers on Windows.
constexpr int32_t kLastCodePage = 65535;

}  // namespace

CodePage::CodePage(int32_t number) : number_(number) {
  if (number == kDefaultCodePage || number == kUtf8CodePage) return;
  if (number > 0 && number <= kLastCodePage) system_ = SystemCodePage::Open(number);
  if (!system_) {
    Raise(err::kInvalidCall, kRuntimeSource,
          "code page " + std::to_string(number) + " is not one this system can convert");
  }
}

CodePage::~CodePage() = default;
CodePage::CodePage(CodePage&&) noexcept = default;
CodePage& CodePage::operator=(CodePage&&) noexcept = default;

bool CodePage::Decode(std::string_view bytes, std::string& out) const {
  if (number_ == kDefaultCodePage) {
    out += Windows1252ToUtf8(bytes);
    return true;
  }
  if (number_ == kUtf8CodePage) {
    if (!IsValidUtf8(bytes)) return false;
    out += bytes;
    return true;
  }
  const std::size_t before = out.size();
  ++system_calls_;
  if (system_->ToUtf8(bytes, out)) return true;
  out.resize(before);
  return false;
}

std::optional<std::size_t> CodePage::Encode(std::string_view utf8, std::string& out) const {
  const auto convert = [this](std::string_view text, std::string& into) {
    if (number_ == kDefaultCodePage) {
      bool lossy = false;
      into += Utf8ToWindows1252(text, &lossy);
      return !lossy;
    }
    if (number_ == kUtf8CodePage) {
      into += text;
      return IsValidUtf8(text);
    }
    ++system_calls_;
    return system_->FromUtf8(text, into);
  };
  const std::size_t before = out.size();
  if (convert(utf8, out)) return std::nullopt;
  out.resize(before);
  // Only when something cannot be written: the first character that cannot, on its own.
  std::string scratch;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const utf8::Char c = utf8::Decode(utf8, pos);
    scratch.clear();
    if (c.value >= utf8::kInvalidByteBase || !convert(utf8.substr(pos, c.length), scratch)) {
      return pos;
    }
    pos += c.length;
  }
  return 0;
}

bool IsKnownCodePage(int32_t number) {
  if (number == kDefaultCodePage || number == kUtf8CodePage) return true;
  return number > 0 && number <= kLastCodePage && SystemCodePage::Open(number) != nullptr;
}

std::optional<int32_t> ParseCodePage(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty() || text.size() > 5) return std::nullopt;
  int32_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (!IsKnownCodePage(number)) return std::nullopt;
  return number;
}

}  // namespace trevlin::vba
