// Reading a component file into the editor's model in one pass over its lines: the lines before
// the header, the header, the attributes, the code, and the .frx.
#include <string>
#include <utility>

#include "runtime/text.h"
#include "runtime/text_utf8.h"
#include "vba/files/component_file.h"
#include "vba/files/component_name.h"
#include "vba/files/designer_block.h"
#include "vba/files/file_bytes.h"
#include "vba/files/file_error.h"
#include "vba/files/line_reader.h"
#include "vba/files/module_text.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {
namespace {

namespace fs = std::filesystem;

enum class FileKind { kModule, kClass, kForm, kDesigner };

std::optional<FileKind> KindOf(const fs::path& path) {
  const std::string extension = PathToUtf8(path.extension());
  if (EqualsIgnoreCase(extension, ".bas")) return FileKind::kModule;
  if (EqualsIgnoreCase(extension, ".cls")) return FileKind::kClass;
  if (EqualsIgnoreCase(extension, ".frm")) return FileKind::kForm;
  if (EqualsIgnoreCase(extension, ".dsr")) return FileKind::kDesigner;
  return std::nullopt;
}

std::string_view Designer(std::string_view begin_line) {
  return SplitFirstWord(SplitFirstWord(begin_line).rest).first;
}

// Access's SaveAsText writes a form or a report as "Begin Form" or "Begin Report", with the code
// behind it after a line CodeBehindForm; the editor never imports such a file, but its code is
// that of the form's document module.
constexpr std::string_view kSavedForm = "an Access form saved as text (SaveAsText)";
constexpr std::string_view kSavedReport = "an Access report saved as text (SaveAsText)";
constexpr std::string_view kOptionCompareDatabase =
    "Option Compare Database, which only Access knows";

std::string_view SavedAsText(std::string_view begin_line) {
  const std::string_view designer = Designer(begin_line);
  if (EqualsIgnoreCase(designer, "Form")) return kSavedForm;
  if (EqualsIgnoreCase(designer, "Report")) return kSavedReport;
  return {};
}

// Asked of every line of code: most are done with at their first letter.
bool IsOptionCompareDatabase(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  if (text.empty() || (text.front() | 0x20) != 'o') return false;
  const Words option = SplitFirstWord(text);
  if (!EqualsIgnoreCase(option.first, "Option")) return false;
  const Words compare = SplitFirstWord(option.rest);
  return EqualsIgnoreCase(compare.first, "Compare") &&
         EqualsIgnoreCase(SplitFirstWord(compare.rest).first, "Database");
}

// A text file in UTF-16 with its byte-order mark (as Access and some editors write them), as
// UTF-8 with its own mark; any other file as it is. A lone surrogate, and an odd byte at the
// end, become U+FFFD.
std::string FromUtf16(std::string bytes) {
  const bool little = bytes.starts_with("\xFF\xFE");
  if (!little && !bytes.starts_with("\xFE\xFF")) return bytes;
  const auto unit = [&](size_t at) -> char32_t {
    const auto low = static_cast<unsigned char>(bytes[at + (little ? 0 : 1)]);
    const auto high = static_cast<unsigned char>(bytes[at + (little ? 1 : 0)]);
    return static_cast<char32_t>(high << 8 | low);
  };
  std::string text = "\xEF\xBB\xBF";
  text.reserve(bytes.size() * 3 / 2);
  for (size_t at = 2; at < bytes.size(); at += 2) {
    if (at + 1 == bytes.size()) {
      utf8::Append(text, 0xFFFD);
      break;
    }
    char32_t c = unit(at);
    if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
        unit(at + 2) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    utf8::Append(text, c);
  }
  return text;
}

// The designer named on a form's Begin line says which kind of form it is.
int32_t FormType(std::string_view begin_line, std::string_view file_name, size_t line) {
  const std::string_view designer = Designer(begin_line);
  if (EqualsIgnoreCase(designer, "{C62A69F0-16DC-11CE-9E98-00AA00574A4F}")) {
    return host::vbext_ct_MSForm;
  }
  if (EqualsIgnoreCase(designer, "VB.Form")) return host::vbext_ct_VBForm;
  if (EqualsIgnoreCase(designer, "VB.MDIForm")) return host::vbext_ct_VBMDIForm;
  RaiseFileError(kInvalidFileFormat, file_name, line,
                 "unknown designer " + std::string(designer) +
                     " (a form is a UserForm {C62A69F0-16DC-11CE-9E98-00AA00574A4F}, VB.Form or "
                     "VB.MDIForm)");
}

// Kept with the form: no more room than its bytes.
std::string ReadKept(const fs::path& path) {
  std::string bytes = ReadFileBytes(path);
  bytes.shrink_to_fit();
  return bytes;
}

// The .frx that the header names, else the one with the form's base name; the editor cannot
// load a form whose named .frx is missing, so that raises 53.
std::optional<std::string> ReadFrx(const fs::path& form, const std::vector<std::string>& header,
                                   std::string_view file_name) {
  fs::path own = form;
  own.replace_extension(".frx");
  std::error_code ec;
  const std::vector<FrxReference> references = FindFrxReferences(header);
  if (!references.empty()) {
    const FrxReference& first = references.front();
    std::string_view named = std::string_view(header[first.line]).substr(first.pos, first.length);
    named = named.substr(named.find_last_of("\\/") + 1);
    const fs::path path = form.parent_path() / PathFromUtf8(named);
    if (fs::exists(path, ec)) return ReadKept(path);
    if (fs::exists(own, ec)) return ReadKept(own);
    RaiseFileError(err::kFileNotFound, file_name, first.line + 1,
                   std::string(named) + " not found beside the form");
  }
  if (fs::exists(own, ec)) return ReadKept(own);
  return std::nullopt;
}

// The first word is Attribute: a module attribute in the header, a procedure's in the code. A
// quick look at the raw bytes, since every line of the code is asked.
bool IsAttributeLine(std::string_view line) {
  constexpr std::string_view kKeyword = "attribute";
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (line.size() - i < kKeyword.size() || (line[i] != 'A' && line[i] != 'a')) return false;
  for (size_t k = 0; k < kKeyword.size(); ++k) {
    if ((line[i + k] | 0x20) != kKeyword[k]) return false;
  }
  const size_t after = i + kKeyword.size();
  return after == line.size() || line[after] == ' ' || line[after] == '\t';
}

// A blank or comment line, which the editor would take before the header as well as anywhere.
bool IsBlankOrComment(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  return text.empty() || text.front() == '\'' || StartsWithKeyword(text, "Rem");
}

// Where a file's lines go, in the order they come.
enum class Part {
  kLead,        // blank and comment lines before anything else
  kBlock,       // the header's Begin ... End block and the lines before its Begin
  kAttributes,  // the module's attribute lines
  kCode,
};

class Reader {
 public:
  Reader(const fs::path& path, FileKind kind, const CodePage& code_page)
      : path_(path), file_name_(PathToUtf8(path.filename())), kind_(kind), code_page_(code_page) {}

  ComponentReading Read() {
    const std::string bytes = FromUtf16(ReadFileBytes(path_));
    return Read(bytes, true);
  }

  // The bytes given as the file's; a form's .frx is read only when asked.
  ComponentReading Read(std::string_view bytes, bool with_frx) {
    with_frx_ = with_frx;
    const TextBody body = FindTextBody(bytes);
    // The code takes most of the file, in UTF-8 about as many bytes.
    reading_.file.code.reserve(body.bytes.size());
    LineSplitter splitter(body.bytes, file_name_, body.utf8);
    std::string_view raw;
    while (splitter.Next(raw)) {
      if (body.utf8 || splitter.ascii()) {
        Take(raw, splitter.line());
      } else {
        DecodeLine(raw, false, code_page_, file_name_, splitter.line(), decoded_);
        Take(decoded_, splitter.line());
      }
    }
    Finish();
    // What the module keeps for as long as it is open: no more room than its text.
    reading_.file.code.shrink_to_fit();
    return std::move(reading_);
  }

 private:
  bool HasBlock() const { return kind_ == FileKind::kForm || kind_ == FileKind::kDesigner; }

  void Take(std::string_view line, size_t number) {
    switch (part_) {
      case Part::kLead:
        if (IsBlankOrComment(line)) {
          lead_.emplace_back(line);
          return;
        }
        StartAfterLead(line, number);
        return Take(line, number);
      case Part::kBlock:
        return TakeBlockLine(line, number);
      case Part::kAttributes:
        if (IsAttributeLine(line)) return TakeAttribute(line, number);
        if (!saved_as_text_.empty() && !code_behind_ &&
            EqualsIgnoreCase(TrimBlanks(line), "CodeBehindForm")) {
          code_behind_ = true;
          return;
        }
        StartCode(number);
        [[fallthrough]];
      case Part::kCode:
        if (reading_.access_source.empty() && IsOptionCompareDatabase(line)) {
          reading_.access_source = kOptionCompareDatabase;
        }
        if (IsAttributeLine(line)) {
          reading_.file.procedure_attributes.push_back(
              {reading_.file.code.size(), std::string(line)});
        } else {
          reading_.file.code.push_back(line);
        }
        return;
    }
  }

  // The first line that is neither blank nor a comment says what the lines before it were: the
  // start of the header when a header or an attribute follows, the start of the code otherwise.
  void StartAfterLead(std::string_view line, size_t number) {
    if (HasBlock() || (kind_ == FileKind::kClass && StartsWithKeyword(line, "VERSION"))) {
      MoveLeadTo(header());
      part_ = Part::kBlock;
    } else if (IsAttributeLine(line)) {
      MoveLeadTo(header());
      part_ = Part::kAttributes;
    } else {
      part_ = Part::kCode;
      reading_.first_code_line = number - lead_.size();
      for (const std::string& text : lead_) reading_.file.code.push_back(text);
      lead_.clear();
    }
  }

  void MoveLeadTo(std::vector<std::string>& lines) {
    for (std::string& text : lead_) lines.push_back(std::move(text));
    lead_.clear();
  }

  // Begin ... End blocks nest (controls); BeginProperty ... EndProperty do not count.
  void TakeBlockLine(std::string_view line, size_t number) {
    if (depth_ == 0) {
      if (IsAttributeLine(line)) {
        RaiseFileError(kInvalidFileFormat, file_name_, number,
                       "Attribute before the header's Begin ... End block");
      }
      if (StartsWithKeyword(line, "Begin")) {
        begin_line_ = number;
        begin_index_ = header().size();
        depth_ = 1;
        if (kind_ == FileKind::kForm) saved_as_text_ = SavedAsText(line);
      }
    } else if (StartsWithKeyword(line, "Begin")) {
      ++depth_;
    } else if (IsBlockEnd(line) && --depth_ == 0) {
      part_ = Part::kAttributes;
    }
    header().emplace_back(line);
  }

  void TakeAttribute(std::string_view line, size_t number) {
    const std::optional<AttributeLine> attribute = ParseAttributeLine(line);
    if (!attribute) {
      RaiseFileError(kInvalidFileFormat, file_name_, number,
                     "malformed Attribute line (expected Attribute Name = Value)");
    }
    if (!EqualsIgnoreCase(attribute->name, "VB_Name")) {
      reading_.file.attributes.emplace_back(line);
      return;
    }
    const std::string_view name = Unquoted(attribute->value);
    if (reading_.name_line != 0) {
      RaiseFileError(kInvalidFileFormat, file_name_, number, "a second Attribute VB_Name");
    }
    if (name.empty() || name.size() == attribute->value.size()) {
      RaiseFileError(kInvalidFileFormat, file_name_, number,
                     "Attribute VB_Name needs the module's name in quotes");
    }
    reading_.file.name = std::string(name);
    reading_.name_line = number;
  }

  void StartCode(size_t number) {
    part_ = Part::kCode;
    reading_.first_code_line = number;
  }

  std::vector<std::string>& header() { return reading_.file.header; }

  void Finish() {
    if (part_ == Part::kLead) {
      // Only blank and comment lines, or nothing: a module of comments.
      if (HasBlock()) {
        RaiseFileError(kInvalidFileFormat, file_name_, 0, "no Begin ... End block in the header");
      }
      part_ = Part::kCode;
      reading_.first_code_line = 1;
      for (const std::string& text : lead_) reading_.file.code.push_back(text);
    }
    if (part_ == Part::kBlock) {
      if (depth_ == 0) {
        RaiseFileError(kInvalidFileFormat, file_name_, 0, "no Begin ... End block in the header");
      }
      RaiseFileError(kInvalidFileFormat, file_name_, begin_line_,
                     std::string(TrimBlanks(header()[begin_index_])) + " has no End");
    }
    if (reading_.first_code_line == 0) {
      // The file ends with its attributes: the code would start on the next line.
      reading_.first_code_line =
          header().size() + reading_.file.attributes.size() + (reading_.name_line != 0 ? 1 : 0) + 1;
    }
    ComponentFile& file = reading_.file;
    if (reading_.name_line == 0) file.name = PathToUtf8(path_.stem());
    switch (kind_) {
      case FileKind::kModule:
        file.type = host::vbext_ct_StdModule;
        break;
      case FileKind::kClass:
        file.type = file.Attribute("VB_Base") || IsAccessDocumentName(file.name)
                        ? host::vbext_ct_Document
                        : host::vbext_ct_ClassModule;
        break;
      case FileKind::kForm:
        if (!saved_as_text_.empty()) {
          TakeSavedAsText();
          break;
        }
        file.type = FormType(header()[begin_index_], file_name_, begin_line_);
        if (with_frx_) file.frx = ReadFrx(path_, header(), file_name_);
        break;
      case FileKind::kDesigner:
        file.type = host::vbext_ct_ActiveXDesigner;
        break;
    }
  }

  // The code behind a saved form or report is its document module, named as Access names it
  // (Form_Orders); the form's own text is no header the editor knows, and is not kept.
  void TakeSavedAsText() {
    ComponentFile& file = reading_.file;
    file.type = host::vbext_ct_Document;
    const std::string_view prefix = saved_as_text_ == kSavedForm ? "Form_" : "Report_";
    if (!IsAccessDocumentName(file.name)) file.name = std::string(prefix) + file.name;
    file.header.clear();
    reading_.access_source = saved_as_text_;
  }

  const fs::path& path_;
  std::string file_name_;
  FileKind kind_;
  const CodePage& code_page_;
  ComponentReading reading_;
  Part part_ = Part::kLead;
  std::vector<std::string> lead_;
  std::string decoded_;
  size_t depth_ = 0;        // of Begin ... End in the block
  size_t begin_line_ = 0;   // the file's line of the block's Begin
  size_t begin_index_ = 0;  // its place in the header
  bool with_frx_ = true;
  std::string_view saved_as_text_;  // what the file is, when Access saved it as text
  bool code_behind_ = false;        // its line CodeBehindForm was read
};

}  // namespace

ComponentReading ReadComponentFile(const fs::path& path, const CodePage& code_page) {
  const std::optional<FileKind> kind = KindOf(path);
  if (!kind) {
    ReadFileBytes(path);  // a missing file or a folder says so first
    RaiseFileError(kInvalidFileFormat, PathToUtf8(path.filename()), 0,
                   "not a component file (.bas, .cls, .frm or .dsr)");
  }
  return Reader(path, *kind, code_page).Read();
}

ComponentReading ReadComponentText(std::string_view utf8, const fs::path& path) {
  const std::optional<FileKind> kind = KindOf(path);
  if (!kind) {
    RaiseFileError(kInvalidFileFormat, PathToUtf8(path.filename()), 0,
                   "not a component file (.bas, .cls, .frm or .dsr)");
  }
  const CodePage utf8_page(kUtf8CodePage);
  return Reader(path, *kind, utf8_page).Read(utf8, false);
}

ComponentFile ParseComponentFile(const fs::path& path) {
  return ReadComponentFile(path, CodePage()).file;
}

}  // namespace trevlin::vba
