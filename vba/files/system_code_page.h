// One code page's conversions through the system's converter, behind one interface for every
// system: system_code_page_iconv.cpp on Linux, system_code_page_windows.cpp on Windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace trevlin::vba {

class SystemCodePage {
 public:
  // Nothing when the system does not know the code page.
  static std::unique_ptr<SystemCodePage> Open(int32_t number);
  virtual ~SystemCodePage() = default;

  // Append to out; false, with out holding part of the text, when some byte (decoding) or some
  // character (encoding) has no counterpart.
  virtual bool ToUtf8(std::string_view bytes, std::string& out) = 0;
  virtual bool FromUtf8(std::string_view utf8, std::string& out) = 0;
};

}  // namespace trevlin::vba
