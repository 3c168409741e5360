// An Office document read for its VBA project: the Open XML documents with macros (.xlsm, .docm,
// .pptm ...), whose project is the part vbaProject.bin, and the binary documents (.xls, .doc),
// whose project is a storage of the compound file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "vba/documents/vba_project.h"

namespace trevlin::vba {

enum class DocumentFormat {
  kOpenXml,           // a zip package
  kBinary,            // a compound file with the project in a storage
  kBinaryPowerPoint,  // .ppt keeps its project inside its document stream: not read
  kAccess,            // a database: its project is in the database's own format: not read
  kOtherApplication,  // Visio, Project, Outlook: their VBA projects are not read
};

struct DocumentType {
  std::string_view extension;  // with its dot, lower case
  std::string_view host;       // the host's library name: Excel, Word, PowerPoint, Access
  DocumentFormat format;
};

// The type of document a path names by its extension (without regard to case), Outlook's
// VbaProject.OTM by its name; nothing for any other path.
const DocumentType* DocumentTypeOf(const std::filesystem::path& path);

// A type whose files can hold a VBA project: not .xlsx, .docx or .pptx.
bool CanHoldVbaProject(const DocumentType& type);

struct OfficeDocument {
  std::string file_name;  // the document's absolute path, as the project's FileName
  std::string host;       // from the file type
  VbaProject project;
  std::string path;  // the path as it was given, in UTF-8
};

// Reads the document's VBA project; the file is only read. Raises 53, 75 or 57 as reading any
// file does, and 321 "<path>: <what is wrong>" for a path that is no Office document, a document
// without a VBA project or encrypted with a password, a format that is not read, and a broken
// document; a module that cannot be read is a problem of the project.
OfficeDocument ReadOfficeDocument(const std::filesystem::path& path);

}  // namespace trevlin::vba
