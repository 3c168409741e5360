// The editor's procedure kinds (vbext_ProcKind): how a code module tells a Sub or Function from
// the three kinds of property procedure.
#pragma once

#include <cstdint>

namespace trevlin::vba {

inline constexpr int32_t vbext_pk_Proc = 0;  // Sub or Function
inline constexpr int32_t vbext_pk_Let = 1;
inline constexpr int32_t vbext_pk_Set = 2;
inline constexpr int32_t vbext_pk_Get = 3;

}  // namespace trevlin::vba
