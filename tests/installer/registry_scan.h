// The traces of Trevlin in the registry: the keys whose path, value names or text values mention
// it, in both views.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace trevlin::testing {

// Key path -> its values, one "name = data" line each, in the registry's order.
using RegistryTraces = std::map<std::string, std::string>;

// Of all of HKEY_CURRENT_USER and of the keys of HKEY_LOCAL_MACHINE given, with everything below
// them; the needles are ASCII, compared without regard to case.
RegistryTraces FindInRegistry(const std::vector<std::string>& needles,
                              const std::vector<std::wstring>& machineKeys);

// Of all of HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE: some 24,000 keys in a fresh Wine prefix,
// which take Wine seconds to walk.
RegistryTraces FindInWholeRegistry(const std::vector<std::string>& needles);

// The traces as text, for a failing assertion.
std::string Describe(const RegistryTraces& traces);

}  // namespace trevlin::testing
