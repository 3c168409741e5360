// The add-in's COM identifiers, from host/registration.h's strings: the one definition.
#pragma once

#include "host/registration.h"
#include "win/com/guid.h"

namespace trevlin::win {

inline constexpr GUID kLibraryId = GuidFromString(host::kTypeLibrary.guid);
inline constexpr GUID kConnectClassId = GuidFromString(host::kClasses[0].classGuid);
inline constexpr GUID kConnectInterfaceId = GuidFromString(host::kClasses[0].interfaceGuid);
inline constexpr GUID kDocumentClassId = GuidFromString(host::kClasses[1].classGuid);
inline constexpr GUID kDocumentInterfaceId = GuidFromString(host::kClasses[1].interfaceGuid);

static_assert(host::kClasses[0].progId == host::kConnectProgId);
static_assert(host::kClasses[1].progId == host::kDocumentProgId);

}  // namespace trevlin::win
