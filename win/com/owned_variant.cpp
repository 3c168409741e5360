// A VARIANT holding text.
#include "win/com/owned_variant.h"

#include "win/com/bstr.h"

namespace trevlin::win {

OwnedVariant::OwnedVariant(std::string_view utf8) : OwnedVariant() {
  Bstr text(utf8);
  V_VT(&value_) = VT_BSTR;
  V_BSTR(&value_) = text.Detach();
}

}  // namespace trevlin::win
