// The add-in's registration: its type library, its two classes and its record in the editor's
// list of add-ins. One definition, read by the simulated editor and by the Windows server.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trevlin::host {

struct TypeLibraryInfo {
  std::string_view name;
  std::string_view helpString;
  int32_t majorVersion;
  int32_t minorVersion;
  std::string_view guid;
};

struct ClassInfo {
  std::string_view name;
  std::string_view progId;
  std::string_view interfaceName;  // the default dispatch interface
  bool creatable;
  std::string_view classGuid;
  std::string_view interfaceGuid;
};

struct AddinRecord {
  std::string_view registryRoot;  // the editor's add-in list lives below it
  std::string_view progId;
  std::string_view friendlyName;
  std::string_view description;
  int32_t loadBehavior;
  int32_t commandLineSafe;
};

inline constexpr TypeLibraryInfo kTypeLibrary{"Trevlin", "Trevlin for Office VBE", 11, 0,
                                              "{E9B48A89-73EF-49DB-9865-64CCA6DC1B7B}"};

inline constexpr std::string_view kConnectProgId = "Trevlin.Connect";
inline constexpr std::string_view kDocumentProgId = "Trevlin.docTrevlin";

inline constexpr std::array<ClassInfo, 2> kClasses{{
    {"Connect", kConnectProgId, "_Connect", true, "{07F254C4-2153-4775-B4F0-8688CBAA009B}",
     "{E0FF08F3-35E3-4A6C-AB00-9F4036FE922B}"},
    {"docTrevlin", kDocumentProgId, "_docTrevlin", true, "{2329DBC1-EF7E-4747-BC83-2A200A835E64}",
     "{21D4CF71-1B78-4CCA-ADBA-4EC1E7ADF79C}"},
}};

inline constexpr AddinRecord kAddinRecord{
    "HKEY_CURRENT_USER\\Software\\Microsoft\\VBA\\VBE\\6.0",
    kConnectProgId,
    "TrevlinOffice",
    "Created by QelSoft",
    1,
    0,
};

}  // namespace trevlin::host
