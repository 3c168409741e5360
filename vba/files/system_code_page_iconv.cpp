// Code pages through iconv, the system's converter on Linux and other POSIX systems.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <string>

#include "vba/files/system_code_page.h"

namespace trevlin::vba {

namespace {

const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);

class IconvCodePage : public SystemCodePage {
 public:
  IconvCodePage(iconv_t toUtf8, iconv_t fromUtf8) : toUtf8_(toUtf8), fromUtf8_(fromUtf8) {}
  ~IconvCodePage() override {
    iconv_close(toUtf8_);
    iconv_close(fromUtf8_);
  }
  IconvCodePage(const IconvCodePage&) = delete;
  IconvCodePage& operator=(const IconvCodePage&) = delete;

  bool ToUtf8(std::string_view bytes, std::string& out) override {
    return Convert(toUtf8_, bytes, out);
  }
  bool FromUtf8(std::string_view utf8, std::string& out) override {
    return Convert(fromUtf8_, utf8, out);
  }

 private:
  // A character iconv cannot convert (EILSEQ), or a sequence cut short (EINVAL), fails; so does
  // a conversion iconv calls irreversible, which would not give the same text back.
  static bool Convert(iconv_t converter, std::string_view in, std::string& out) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // iconv takes a char** but does not write through it.
    char* from = const_cast<char*>(in.data());
    std::size_t left = in.size();
    std::array<char, 4096> buffer;
    bool reversible = true;
    const auto take = [&](std::size_t result, const char* to) {
      out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
      if (result != static_cast<std::size_t>(-1) && result > 0) reversible = false;
    };
    while (left > 0) {
      char* to = buffer.data();
      std::size_t room = buffer.size();
      const std::size_t result = iconv(converter, &from, &left, &to, &room);
      take(result, to);
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    // The final shift state, which a stateless code page leaves empty.
    char* to = buffer.data();
    std::size_t room = buffer.size();
    take(iconv(converter, nullptr, nullptr, &to, &room), to);
    return reversible;
  }

  iconv_t toUtf8_;
  iconv_t fromUtf8_;
};

}  // namespace

std::unique_ptr<SystemCodePage> SystemCodePage::Open(int32_t number) {
  const std::string name = "CP" + std::to_string(number);
  const iconv_t toUtf8 = iconv_open("UTF-8", name.c_str());
  if (toUtf8 == kNotOpen) return nullptr;
  const iconv_t fromUtf8 = iconv_open(name.c_str(), "UTF-8");
  if (fromUtf8 == kNotOpen) {
    iconv_close(toUtf8);
    return nullptr;
  }
  return std::make_unique<IconvCodePage>(toUtf8, fromUtf8);
}

}  // namespace trevlin::vba
