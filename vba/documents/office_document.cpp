// Finding the VBA project inside an Office document: the package's vbaProject.bin part (found by
// its content type, the Open Packaging Conventions) or the compound file's project storage.
#include "vba/documents/office_document.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "runtime/text.h"
#include "vba/documents/compound_file.h"
#include "vba/documents/format_error.h"
#include "vba/documents/zip_package.h"
#include "vba/files/file_bytes.h"
#include "vba/files/file_error.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {
namespace {

namespace fs = std::filesystem;

// Finds and reads the VBA project of the Office document at a path. ReadOfficeDocument looks up
// the type in this table by extension and reads the file, then lets the opening bytes, not the
// extension, choose between ReadPackage and ReadCompoundFile. Both end in ReadVbaProject on a
// compound file, which for a package is the one stored in its project part. What they find wrong
// travels as FormatError until ReadOfficeDocument turns it into a file error that carries the
// path.
constexpr std::array<DocumentType, 34> kDocumentTypes = {{
    {".xlsm", "Excel", DocumentFormat::kOpenXml},
    {".xlam", "Excel", DocumentFormat::kOpenXml},
    {".xltm", "Excel", DocumentFormat::kOpenXml},
    {".xlsb", "Excel", DocumentFormat::kOpenXml},
    {".xlsx", "Excel", DocumentFormat::kOpenXml},
    {".xls", "Excel", DocumentFormat::kBinary},
    {".xla", "Excel", DocumentFormat::kBinary},
    {".xlt", "Excel", DocumentFormat::kBinary},
    {".docm", "Word", DocumentFormat::kOpenXml},
    {".dotm", "Word", DocumentFormat::kOpenXml},
    {".docx", "Word", DocumentFormat::kOpenXml},
    {".doc", "Word", DocumentFormat::kBinary},
    {".dot", "Word", DocumentFormat::kBinary},
    {".pptm", "PowerPoint", DocumentFormat::kOpenXml},
    {".ppam", "PowerPoint", DocumentFormat::kOpenXml},
    {".potm", "PowerPoint", DocumentFormat::kOpenXml},
    {".ppsm", "PowerPoint", DocumentFormat::kOpenXml},
    {".pptx", "PowerPoint", DocumentFormat::kOpenXml},
    {".ppt", "PowerPoint", DocumentFormat::kBinaryPowerPoint},
    {".pot", "PowerPoint", DocumentFormat::kBinaryPowerPoint},
    {".pps", "PowerPoint", DocumentFormat::kBinaryPowerPoint},
    {".ppa", "PowerPoint", DocumentFormat::kBinaryPowerPoint},
    {".mdb", "Access", DocumentFormat::kAccess},
    {".mde", "Access", DocumentFormat::kAccess},
    {".accdb", "Access", DocumentFormat::kAccess},
    {".accde", "Access", DocumentFormat::kAccess},
    {".vsd", "Visio", DocumentFormat::kOtherApplication},
    {".vsdm", "Visio", DocumentFormat::kOtherApplication},
    {".vss", "Visio", DocumentFormat::kOtherApplication},
    {".vssm", "Visio", DocumentFormat::kOtherApplication},
    {".vst", "Visio", DocumentFormat::kOtherApplication},
    {".vstm", "Visio", DocumentFormat::kOtherApplication},
    {".mpp", "Project", DocumentFormat::kOtherApplication},
    {".otm", "Outlook", DocumentFormat::kOtherApplication},
}};

// Compared exactly, case included.
constexpr std::string_view kVbaProjectType = "application/vnd.ms-office.vbaProject";
// A project larger than this is no project: the part's size field is read as a lie.
constexpr size_t kMaxProjectPartSize = size_t{256} << 20;

// The value of an attribute in an XML start tag, in either kind of quotes; nothing when absent.
std::optional<std::string_view> XmlAttribute(std::string_view tag, std::string_view name) {
  // The name can also turn up inside a longer name or a value, so the search goes on until an
  // occurrence has the form of an attribute.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // White space must come before the name: looking for PartName, the one in xPartName="a" is
    // passed over.
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' ||
                                   tag[at - 1] == '\n' || tag[at - 1] == '\r');
    size_t pos = at + name.size();
    while (pos < tag.size() && tag[pos] == ' ') ++pos;
    if (!starts || pos >= tag.size() || tag[pos] != '=') continue;
    ++pos;
    while (pos < tag.size() && tag[pos] == ' ') ++pos;
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) continue;
    // The closing quote must be the same character as the opening one, so the other kind may stand
    // inside the value.
    const size_t end = tag.find(tag[pos], pos + 1);
    // An unclosed quote leaves nothing sensible after it, so the search stops here.
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(pos + 1, end - pos - 1);
  }
  return std::nullopt;
}

// The part that [Content_Types].xml gives the VBA project's content type; failing that, a part
// named vbaProject.bin, as every Office application names it.
const ZipPackage::Part* VbaProjectPart(const ZipPackage& package) {
  if (const ZipPackage::Part* types = package.Find("[Content_Types].xml")) {
    const std::string xml = package.Read(*types, kMaxProjectPartSize);
    for (size_t at = xml.find("<Override"); at != std::string::npos;
         at = xml.find("<Override", at + 1)) {
      // The tag runs up to its ">" without including it. When there is none, the count is still
      // larger than what is left, and substr cuts it to the rest of the text.
      const std::string_view tag = std::string_view(xml).substr(at, xml.find('>', at) - at);
      // An absent attribute compares unequal as well, so such a tag is skipped.
      if (XmlAttribute(tag, "ContentType") != kVbaProjectType) continue;
      if (const std::optional<std::string_view> name = XmlAttribute(tag, "PartName")) {
        // A PartName that leads to no part does not end the search; later overrides and then the
        // search by file name still get their turn.
        if (const ZipPackage::Part* part = package.Find(*name)) return part;
      }
    }
  }
  const auto& parts = package.parts();
  const auto named = std::find_if(parts.begin(), parts.end(), [](const ZipPackage::Part& part) {
    // Without a "/" find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // compared.
    const std::string_view name = part.name;
    return EqualsIgnoreCase(name.substr(name.find_last_of('/') + 1), "vbaProject.bin");
  });
  // Points into the package's own list, so it must not outlive the package.
  return named == parts.end() ? nullptr : &*named;
}

// The package is built over a view of the bytes, which the caller keeps until this returns.
VbaProject ReadPackage(std::string_view bytes, const DocumentType& type) {
  const ZipPackage package(bytes);
  const ZipPackage::Part* part = VbaProjectPart(package);
  if (part == nullptr) {
    // The extension comes from the table in lower case, so the test for "x" holds for a file named
    // .XLSX too.
    FailFormat(std::string("holds no VBA project (no vbaProject.bin part)") +
               (type.extension.ends_with('x')
                    ? ": a " + std::string(type.extension) + " document cannot hold macros"
                    : ""));
  }
  VbaProject project;
  try {
    const CompoundFile file(package.Read(*part, kMaxProjectPartSize));
    project = ReadVbaProject(file, CompoundFile::kRoot);
  } catch (const FormatError& e) {
    // Puts the part's name before the message, since the fault lies in the inner compound file and
    // not in the package.
    FailFormat(part->name + ": " + e.what());
  }
  const auto& parts = package.parts();
  // Looks for the text anywhere in the folded name, so vbaProjectSignature.bin and
  // vbaProjectSignatureAgile.bin both count. This tells only that a signature is there, not that
  // it is valid.
  project.is_signed = std::any_of(parts.begin(), parts.end(), [](const ZipPackage::Part& p) {
    return FoldCase(p.name).find("vbaprojectsignature") != std::string::npos;
  });
  return project;
}

VbaProject ReadCompoundFile(std::string bytes, const DocumentType& type) {
  const CompoundFile file(std::move(bytes));
  // A password-protected .xlsm or .docm is a compound file around the encrypted package, so it
  // arrives here and not in ReadPackage. Asked first, or it would be reported as holding no
  // project.
  if (file.Child(CompoundFile::kRoot, "EncryptedPackage")) {
    FailFormat("is encrypted with a password to open; its VBA project cannot be read without it");
  }
  // Excel keeps the project in _VBA_PROJECT_CUR, Word in Macros; a vbaProject.bin on its own
  // has it at the root.
  for (const std::string_view name : {"_VBA_PROJECT_CUR", "Macros"}) {
    const std::optional<uint32_t> storage = file.Child(CompoundFile::kRoot, name);
    // A stream that happens to have the name is passed over.
    if (storage && file.entry(*storage).type == CompoundFile::Type::kStorage) {
      return ReadVbaProject(file, *storage);
    }
  }
  // Comes after the named storages and before the PowerPoint test, so a file with VBA at its root
  // is read whatever its extension.
  if (file.Child(CompoundFile::kRoot, "VBA")) return ReadVbaProject(file, CompoundFile::kRoot);
  // The second test recognizes a presentation by its content when it has another extension.
  if (type.format == DocumentFormat::kBinaryPowerPoint ||
      file.Child(CompoundFile::kRoot, "PowerPoint Document")) {
    FailFormat(
        "a binary PowerPoint presentation keeps its VBA project inside its PowerPoint Document "
        "stream, which is not read (save it as .pptm to read it)");
  }
  FailFormat("holds no VBA project");
}

bool IsAccessDatabase(std::string_view bytes) {
  // The text takes bytes 4 to 18, hence the 19 bytes needed; substr would throw for a start past
  // the end of a shorter file.
  return bytes.size() >= 19 &&
         (bytes.substr(4, 15) == "Standard Jet DB" || bytes.substr(4, 15) == "Standard ACE DB");
}

// Works on the path's text, resolving "." and ".." without following links. If the absolute path
// cannot be had, the path is returned as given.
std::string AbsolutePath(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec).lexically_normal();
  return PathToUtf8(ec ? path : absolute.make_preferred());
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// does not free it.
const DocumentType* DocumentTypeOf(const fs::path& path) {
  const std::string extension = PathToUtf8(path.extension());
  const auto found = std::find_if(
      kDocumentTypes.begin(), kDocumentTypes.end(),
      [&](const DocumentType& type) { return EqualsIgnoreCase(type.extension, extension); });
  return found == kDocumentTypes.end() ? nullptr : &*found;
}

bool CanHoldVbaProject(const DocumentType& type) {
  // Among the table's extensions just .xlsx, .docx and .pptx end in "x".
  return !type.extension.ends_with('x');
}

OfficeDocument ReadOfficeDocument(const fs::path& path) {
  const std::string shown = PathToUtf8(path);
  const DocumentType* type = DocumentTypeOf(path);
  if (type == nullptr) {
    // The type is used without a test below, so this call must not return.
    RaiseFileError(kInvalidFileFormat, shown, 0,
                   "not an Office document (its extension is none of .xlsm, .docm, .xls ...)");
  }
  // Read before the format is judged, so a .vsd that cannot be read fails as a file and not as an
  // unsupported format.
  std::string bytes = ReadFileBytes(path);
  OfficeDocument document{AbsolutePath(path), std::string(type->host), {}, shown};
  try {
    if (type->format == DocumentFormat::kOtherApplication) {
      FailFormat(std::string(type->host) +
                 " keeps its VBA project in a way that is not read (Excel, Word and PowerPoint "
                 "documents are)");
    }
    // The content is tested too, which catches a database renamed to .xls.
    if (type->format == DocumentFormat::kAccess || IsAccessDatabase(bytes)) {
      FailFormat(
          "an Access database keeps its VBA project in the database's own format, which "
          "is not read");
    }
    if (CompoundFile::HasSignature(bytes)) {
      // Gives the bytes away; nothing after this may use them.
      document.project = ReadCompoundFile(std::move(bytes), *type);
    } else if (ZipPackage::HasSignature(bytes)) {
      document.project = ReadPackage(bytes, *type);
    } else {
      FailFormat("neither a zip package nor a compound file, so no Office document");
    }
  } catch (const FormatError& e) {
    RaiseFileError(kInvalidFileFormat, shown, 0, e.what());
  }
  return document;
}

}  // namespace trevlin::vba
