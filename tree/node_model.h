// The tree's node model: tags, folder texts, image keys, and the pieces of node keys and
// procedure texts (tree/node_identity.h makes and reads them).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The host folder's text for a host name.
std::string HostFolderText(std::string_view hostName);

}  // namespace trevlin::tree
