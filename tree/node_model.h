// The tree's node model: tags, folder texts, image keys, procedure texts and node keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::tree {

// Node tags, compared exactly. A placeholder node has an empty tag.
inline constexpr std::string_view kTagProject = "Project";
inline constexpr std::string_view kTagFolder = "Folder";
inline constexpr std::string_view kTagComponent = "CodeModule";
inline constexpr std::string_view kTagProcedure = "CodeItem";

// Folder texts; the host folder's text is made from the host name (HostFolderText).
inline constexpr std::string_view kFolderModules = "Modules";
inline constexpr std::string_view kFolderClassModules = "Class Modules";
inline constexpr std::string_view kFolderForms = "Forms";
inline constexpr std::string_view kFolderMSForms = "MSForms";
inline constexpr std::string_view kFolderDesigners = "Designers";
inline constexpr std::string_view kFolderUserDocuments = "User Documents";
inline constexpr std::string_view kFolderPropertyPages = "Property Pages";
inline constexpr std::string_view kFolderUserControls = "User Controls";

// The separator of node keys, and the placeholder's single-dot join.
inline constexpr std::string_view kKeySeparator = "..";
inline constexpr std::string_view kDeclaration = "(Declaration)";
inline constexpr std::string_view kPlaceholderSuffix = ".(Declaration)";

// Property suffixes of procedure texts; each begins with one blank.
inline constexpr std::string_view kSuffixLet = " (Property Let)";
inline constexpr std::string_view kSuffixSet = " (Property Set)";
inline constexpr std::string_view kSuffixGet = " (Property Get)";

// The 26 images of the image list, in order.
inline constexpr std::array<std::string_view, 26> kImageKeys{
    "FolderClosed", "FolderOpen", "Project", "Class Modules",  "Designers",     "Forms",
    "MDIChildForm", "MDIForm",    "Modules", "Property Pages", "User Controls", "User Documents",
    "CodeItem",     "Code",       "Object",  "Worksheet",      "Workbook",      "Chart",
    "WordDocument", "ReportLite", "Report",  "Procedure",      "Property",      "Add Procedure",
    "Add Property", "lt"};

inline constexpr std::string_view kImageProject = "Project";
inline constexpr std::string_view kImageFolderClosed = "FolderClosed";
inline constexpr std::string_view kImageFolderOpen = "FolderOpen";
inline constexpr std::string_view kImageCodeItem = "CodeItem";

// The procedure text of a name and kind: the name, with the property suffix of kinds 1 to 3.
std::string ProcedureText(std::string_view name, int32_t kind);

// A procedure text read back: the name and the kind (vbext_pk_...). A text without a property
// suffix is a Sub or Function (kind 0), the declarations' text included.
struct ProcedureName {
  std::string name;
  int32_t kind = 0;
};
ProcedureName ParseProcedureText(std::string_view text);

// Node keys are elements joined by "..", so that no element may hold "..": what the names hold
// is escaped, "%" as "%25" and a "." as "%2E" where it could be taken for part of a separator or
// of the placeholder's suffix. Ordinary names are their own escape, and no two names share one.

// A project's key from its name and file: no "..", and no "(" in the name, so that the first "("
// ends the name whatever the file holds.
std::string ProjectKey(std::string_view name, std::string_view file);

// Joins a key and one more element (a folder text, component name or procedure text, as the
// editor has it) with "..".
std::string JoinKey(std::string_view first, std::string_view second);

// A key split at every "..", left to right: element 0 the project key as ProjectKey makes it,
// element 1 the folder text or component name, element 2 the procedure text, both as given to
// JoinKey.
std::vector<std::string> SplitKey(std::string_view key);

// The host folder's text for a host name.
std::string HostFolderText(std::string_view hostName);

}  // namespace trevlin::tree
