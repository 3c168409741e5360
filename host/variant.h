// A value as the editor's object model hands it over in a Variant: empty, a boolean, a whole
// number, a floating-point number, a text or an object. Typed, so no locale decides what a value
// reads as.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <variant>

#include "host/fwd.h"
#include "runtime/error.h"
#include "runtime/text.h"

namespace trevlin::host {

using Variant = std::variant<std::monostate, bool, int64_t, double, std::string, Ref<Object>>;

// The value as the language's CBool converts it: empty is false, a number is true unless 0, a
// text is "True" or "False" in any letter case or a number written with "." as the decimal sign.
// Any other text, and an object, raise 13 (type mismatch).
inline bool CBool(const Variant& value) {
  struct Convert {
    bool operator()(std::monostate) const { return false; }
    bool operator()(bool b) const { return b; }
    bool operator()(int64_t n) const { return n != 0; }
    bool operator()(double d) const { return d != 0.0; }
    bool operator()(const std::string& text) const {
      if (EqualsIgnoreCase(text, "True")) return true;
      if (EqualsIgnoreCase(text, "False")) return false;
      double number = 0;
      const char* end = text.data() + text.size();
      const auto [at, error] = std::from_chars(text.data(), end, number);
      if (text.empty() || error != std::errc() || at != end) Raise(err::kTypeMismatch);
      return number != 0.0;
    }
    bool operator()(const Ref<Object>&) const { Raise(err::kTypeMismatch); }
  };
  return std::visit(Convert{}, value);
}

}  // namespace trevlin::host
