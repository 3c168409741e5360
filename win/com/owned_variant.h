// OwnedVariant: a VARIANT that clears what it holds when it goes.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "win/windows_api.h"

namespace trevlin::win {

class OwnedVariant {
 public:
  OwnedVariant() { VariantInit(&value_); }
  explicit OwnedVariant(bool value) : OwnedVariant() {
    V_VT(&value_) = VT_BOOL;
    V_BOOL(&value_) = value ? VARIANT_TRUE : VARIANT_FALSE;
  }
  explicit OwnedVariant(int32_t value) : OwnedVariant() {
    V_VT(&value_) = VT_I4;
    V_I4(&value_) = value;
  }
  // UTF-8 text as a BSTR; raises 7 when it cannot be allocated.
  explicit OwnedVariant(std::string_view utf8);
  // Holds a reference of its own; nothing is VT_DISPATCH with a null pointer, as Nothing is.
  explicit OwnedVariant(IDispatch* object) : OwnedVariant() {
    V_VT(&value_) = VT_DISPATCH;
    V_DISPATCH(&value_) = object;
    if (object) object->AddRef();
  }
  OwnedVariant(const OwnedVariant&) = delete;
  OwnedVariant& operator=(const OwnedVariant&) = delete;
  OwnedVariant(OwnedVariant&& other) noexcept : OwnedVariant() { std::swap(value_, other.value_); }
  OwnedVariant& operator=(OwnedVariant&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~OwnedVariant() { VariantClear(&value_); }

  VARIANT* get() { return &value_; }
  const VARIANT* get() const { return &value_; }
  VARTYPE type() const { return V_VT(&value_); }
  // Cleared, for an out parameter.
  VARIANT* Put() {
    VariantClear(&value_);
    return &value_;
  }
  // Hands the value over to a caller's VARIANT, which must be empty.
  void MoveTo(VARIANT* target) {
    *target = value_;
    VariantInit(&value_);
  }

 private:
  VARIANT value_;
};

}  // namespace trevlin::win
