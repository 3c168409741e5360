// Making a module's outline from its procedure index and the statements of its declarations.
#include "lsp/module_outline.h"

#include <algorithm>
#include <optional>

#include "host/vb_component.h"
#include "lsp/vba_tokens.h"
#include "runtime/text.h"
#include "vba/code/proc_kind.h"
#include "vba/code/procedure_index.h"

namespace trevlin::lsp {
namespace {

// The places of a module's lines in its file, and their columns in the client's encoding.
class Lines {
 public:
  Lines(const ModuleText& module, PositionEncoding encoding)
      : module_(module), encoding_(encoding) {}

  uint32_t FileLine(int32_t code_line) const {
    std::size_t hidden = 0;
    if (module_.attributes != nullptr) {
      const auto& attributes = *module_.attributes;
      hidden = static_cast<std::size_t>(
          std::partition_point(attributes.begin(), attributes.end(),
                               [&](const vba::ProcedureAttribute& a) {
                                 return a.after_code_line < static_cast<std::size_t>(code_line);
                               }) -
          attributes.begin());
    }
    return static_cast<uint32_t>(module_.first_code_line + code_line - 2 + hidden);
  }

  // A line outside the code gives an empty text instead of an error, so LineEnd of such a line
  // falls on column 0.
  std::string_view Text(int32_t code_line) const {
    if (code_line < 1 || static_cast<std::size_t>(code_line) > module_.code->size()) return {};
    return (*module_.code)[static_cast<std::size_t>(code_line - 1)];
  }

  // Bytes are counted in the line's stored text; ColumnOf turns them into the column the client
  // counts in.
  Position At(int32_t code_line, std::size_t byte) const {
    return {FileLine(code_line), ColumnOf(Text(code_line), byte, encoding_)};
  }
  Position LineStart(int32_t code_line) const { return {FileLine(code_line), 0}; }
  Position LineEnd(int32_t code_line) const { return At(code_line, Text(code_line).size()); }
  Range Of(const SourceToken& token) const {
    return {At(token.line, token.column), At(token.line, token.column + token.text.size())};
  }
  Range Span(const SourceToken& first, const SourceToken& last) const {
    return {At(first.line, first.column), At(last.line, last.column + last.text.size())};
  }

 private:
  const ModuleText& module_;
  PositionEncoding encoding_;
};

bool IsScopeWord(const SourceToken& token) {
  return IsKeyword(token, "Public") || IsKeyword(token, "Private") || IsKeyword(token, "Global") ||
         IsKeyword(token, "Friend") || IsKeyword(token, "Dim") || IsKeyword(token, "Static");
}

// The scope the leading words give, as the editor reads a declaration: Global is Public, Dim is
// Private; fallback when they say nothing.
std::string ScopeOf(const SourceStatement& s, std::size_t words, std::string_view fallback) {
  // The first word that decides wins. Static decides nothing, so a declaration with Static alone
  // gets the fallback.
  for (std::size_t i = 0; i < words; ++i) {
    if (IsKeyword(s[i], "Public") || IsKeyword(s[i], "Global")) return "Public";
    if (IsKeyword(s[i], "Private") || IsKeyword(s[i], "Dim")) return "Private";
    if (IsKeyword(s[i], "Friend")) return "Friend";
  }
  return std::string(fallback);
}

// The parts of a list separated by commas outside parentheses, from `from` to the end.
std::vector<std::pair<std::size_t, std::size_t>> ListParts(const SourceStatement& s,
                                                           std::size_t from) {
  // Each part is a pair of token indexes, the second one past the part's end. "Dim a(1, 2), b"
  // read from token 1 gives (1, 7) and (8, 9), since the comma inside the parentheses is met at
  // depth 1. A comma at the very end adds no part, but two commas in a row give an empty one.
  std::vector<std::pair<std::size_t, std::size_t>> parts;
  int depth = 0;
  std::size_t start = from;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i].text == "(") ++depth;
    if (s[i].text == ")") --depth;
    if (s[i].text == "," && depth == 0) {
      parts.emplace_back(start, i);
      start = i + 1;
    }
  }
  if (start < s.size()) parts.emplace_back(start, s.size());
  return parts;
}

// A name token: a word that is no number.
bool IsName(const SourceToken& token) {
  return token.word && !token.text.empty() && !(token.text[0] >= '0' && token.text[0] <= '9');
}

// The index of the matching ")" of the "(" at open; the end when it is missing.
std::size_t Closing(const SourceStatement& s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i].text == "(") ++depth;
    // The depth goes down only on a ")", as the text is compared first; the one that brings it to
    // 0 matches the opening.
    if (s[i].text == ")" && --depth == 0) return i;
  }
  return s.size();
}

// "(parameters)" and what follows them, from the "(" at open (or the type after the name when
// there is no list).
std::string Signature(const SourceStatement& s, std::size_t open) {
  if (open >= s.size()) return {};
  if (s[open].text != "(") return JoinTokens(s, open, s.size());
  // With no matching ")", close is the statement's size: the parameters then run to the end, the
  // text still gets its ")", and nothing follows it.
  const std::size_t close = Closing(s, open);
  std::string text = "(" + JoinTokens(s, open + 1, close) + ")";
  if (close + 1 < s.size()) text += " " + JoinTokens(s, close + 1, s.size());
  return text;
}

// Past a type character written after a name (Name$).
std::size_t AfterName(const SourceStatement& s, std::size_t name) {
  std::size_t i = name + 1;
  // The character has to touch the name, which the columns tell: in "Total&" it belongs to the
  // name and is passed, in "Total &" it is left as a token of its own.
  if (i < s.size() && !s[i].word && s[i].text.size() == 1 &&
      std::string_view("%&!#@$^").find(s[i].text[0]) != std::string_view::npos &&
      s[i].column == s[name].column + s[name].text.size()) {
    ++i;
  }
  return i;
}

// Builds the symbol for one declared name. Both first and last are indexes of tokens inside the
// range, so callers holding a half-open part pass its end less 1, and the part must not be empty.
OutlineSymbol Member(const Lines& lines, const SourceStatement& s, std::size_t name,
                     SymbolKind kind, std::string detail, std::size_t first, std::size_t last) {
  OutlineSymbol symbol;
  symbol.name = std::string(s[name].text);
  symbol.kind = kind;
  symbol.detail = std::move(detail);
  symbol.range = lines.Span(s[first], s[last]);
  symbol.selection = lines.Of(s[name]);
  return symbol;
}

// Puts one space between the parts that have text, so an empty scope or an empty rest leaves no
// stray space in the detail.
std::string Joined(std::string_view scope, std::string_view what, std::string_view rest) {
  std::string text(scope);
  if (!what.empty()) text += (text.empty() ? "" : " ") + std::string(what);
  if (!rest.empty()) text += (text.empty() ? "" : " ") + std::string(rest);
  return text;
}

// The members of the declarations section: one pass over its statements, Enum and Type blocks
// holding theirs.
class Declarations {
 public:
  Declarations(const Lines& lines, std::vector<OutlineSymbol>& out) : lines_(lines), out_(out) {}

  void Take(const SourceStatement& s) {
    // Only the directive itself is skipped. The statements in the branches of an #If are taken
    // whichever way its condition goes, so a name declared in two branches is listed twice.
    if (s.empty() || s[0].text == "#") return;  // conditional compilation
    // An open block comes before the keyword tests: a member whose name reads like a keyword, such
    // as Event, must become a child of the block and not a declaration of the module.
    if (block_) return TakeInBlock(s);
    std::size_t i = 0;
    while (i < s.size() && IsScopeWord(s[i])) ++i;
    // Remembered for the last step: a statement that starts with no scope word and matches none of
    // the keywords, such as Option Explicit, declares no variable and is dropped there.
    const bool scoped = i > 0;
    if (i >= s.size()) return;
    const SourceToken& word = s[i];
    if (IsKeyword(word, "Const")) return Constants(s, i);
    if (IsKeyword(word, "Declare")) return Declare(s, i);
    if (IsKeyword(word, "Event")) return Event(s, i);
    if (IsKeyword(word, "Implements") && i + 1 < s.size()) {
      // The selection is the last token, while the name is replaced just below by all the tokens
      // after the keyword, so a name of several tokens shows whole.
      out_.push_back(
          Member(lines_, s, s.size() - 1, SymbolKind::kInterface, "Implements", 0, s.size() - 1));
      out_.back().name = JoinTokens(s, i + 1, s.size());
      return;
    }
    if ((IsKeyword(word, "Enum") || IsKeyword(word, "Type")) && i + 1 < s.size() &&
        IsName(s[i + 1])) {
      const bool is_enum = IsKeyword(word, "Enum");
      OutlineSymbol symbol =
          Member(lines_, s, i + 1, is_enum ? SymbolKind::kEnum : SymbolKind::kStruct,
                 Joined(ScopeOf(s, i, "Public"), is_enum ? "Enum" : "Type", ""), 0, i + 1);
      // The symbol waits here and reaches the outline only when the block ends, so that its
      // children can be added first.
      block_ = std::move(symbol);
      block_is_enum_ = is_enum;
      return;
    }
    if (scoped) Variables(s, i);
  }

  // A block left open at the end of the declarations still shows.
  void Finish() {
    // No End statement has set the range's end, so the symbol keeps the range of its opening
    // statement, though its children may lie below it.
    if (block_) out_.push_back(std::move(*block_));
    block_.reset();
  }

 private:
  void TakeInBlock(const SourceStatement& s) {
    // Either End Enum or End Type closes the block, whichever kind was opened.
    if (IsKeyword(s[0], "End") && s.size() > 1 &&
        (IsKeyword(s[1], "Enum") || IsKeyword(s[1], "Type"))) {
      block_->range.end = lines_.Of(s.back()).end;
      out_.push_back(std::move(*block_));
      // Moving the symbol out leaves the optional engaged. Without the reset the next statement
      // would still be taken as a member of this block.
      block_.reset();
      return;
    }
    if (!IsName(s[0])) return;
    const std::size_t after = AfterName(s, 0);
    if (block_is_enum_) {
      // The detail of an enum member starts after its type character, if it has one, and holds the
      // rest of the statement, such as its value. It is empty for a bare name.
      block_->children.push_back(Member(lines_, s, 0, SymbolKind::kEnumMember,
                                        JoinTokens(s, after, s.size()), 0, s.size() - 1));
    } else {
      // All that follows the field's name goes into the detail: array bounds, a type character and
      // the type.
      block_->children.push_back(
          Member(lines_, s, 0, SymbolKind::kField, JoinTokens(s, 1, s.size()), 0, s.size() - 1));
    }
  }

  void Constants(const SourceStatement& s, std::size_t keyword) {
    const std::string scope = ScopeOf(s, keyword, "Private");
    // The scope is worked out once and holds for the whole list: "Public Const A = 1, B = 2" gives
    // two symbols, both Public, each with a range from its own name to the end of its own part.
    for (const auto& [from, to] : ListParts(s, keyword + 1)) {
      // In an empty part, from is the index of the comma itself. That is no name, so the part is
      // left out before to - 1 could fall in front of from.
      if (!IsName(s[from])) continue;
      out_.push_back(Member(lines_, s, from, SymbolKind::kConstant,
                            Joined(scope, "Const", JoinTokens(s, AfterName(s, from), to)), from,
                            to - 1));
    }
  }

  void Variables(const SourceStatement& s, std::size_t from) {
    const std::string scope = ScopeOf(s, from, "Private");
    for (auto [first, to] : ListParts(s, from)) {
      std::size_t name = first;
      std::string with_events;
      // WithEvents belongs to one variable of the list and not to the whole statement, so it is
      // looked for in each part. The range still starts at the word, as first stays on it.
      if (name < to && IsKeyword(s[name], "WithEvents")) {
        with_events = "WithEvents";
        ++name;
      }
      // Catches an empty part as well as a WithEvents with nothing behind it, where name has moved
      // up to the part's end.
      if (name >= to || !IsName(s[name])) continue;
      out_.push_back(Member(lines_, s, name, SymbolKind::kVariable,
                            Joined(scope, with_events, JoinTokens(s, name + 1, to)), first,
                            to - 1));
    }
  }

  void Declare(const SourceStatement& s, std::size_t keyword) {
    std::size_t i = keyword + 1;
    if (i < s.size() && IsKeyword(s[i], "PtrSafe")) ++i;
    // A Declare that is still being typed, with no Sub, Function or name yet, gives no symbol.
    if (i >= s.size() || !(IsKeyword(s[i], "Sub") || IsKeyword(s[i], "Function"))) return;
    const std::string_view what = IsKeyword(s[i], "Sub") ? "Declare Sub" : "Declare Function";
    const std::size_t name = i + 1;
    if (name >= s.size() || !IsName(s[name])) return;
    // The scope is sought only in the words before Declare, and is Public when they give none. The
    // detail keeps everything after the name, the library and the parameters included.
    out_.push_back(Member(
        lines_, s, name, SymbolKind::kFunction,
        Joined(ScopeOf(s, keyword, "Public"), what, JoinTokens(s, AfterName(s, name), s.size())), 0,
        s.size() - 1));
  }

  void Event(const SourceStatement& s, std::size_t keyword) {
    const std::size_t name = keyword + 1;
    if (name >= s.size() || !IsName(s[name])) return;
    // The scope is written as Public whatever words precede Event, as ScopeOf is not asked here.
    out_.push_back(Member(lines_, s, name, SymbolKind::kEvent,
                          "Public Event" + Signature(s, name + 1), 0, s.size() - 1));
  }

  const Lines& lines_;
  std::vector<OutlineSymbol>& out_;
  // Engaged between the opening statement of an Enum or Type and its End. There is one place only,
  // so blocks do not nest.
  std::optional<OutlineSymbol> block_;
  bool block_is_enum_ = false;
};

OutlineSymbol ProcedureSymbol(const Lines& lines, const vba::CodeLines& code,
                              const vba::Procedure& procedure, bool standard_module) {
  OutlineSymbol symbol;
  symbol.name = procedure.name;
  symbol.procedure = true;
  // Kinds other than vbext_pk_Proc are shown as properties. The rest are functions in a standard
  // module and methods in any other component.
  symbol.kind = procedure.kind != vba::vbext_pk_Proc ? SymbolKind::kProperty
                : standard_module                    ? SymbolKind::kFunction
                                                     : SymbolKind::kMethod;
  symbol.range = {lines.LineStart(procedure.body_line), lines.LineEnd(procedure.end_line)};
  // An empty range at the start of the header line, kept when no word of the header matches the
  // procedure's name; the signature is then empty too.
  symbol.selection = {lines.LineStart(procedure.body_line), lines.LineStart(procedure.body_line)};
  std::string signature;
  // Only the first statement from the body line on is read: it is the header, and it gives the
  // name's place and the signature.
  SourceStatements statements(code, procedure.body_line, procedure.end_line);
  SourceStatement header;
  if (statements.Next(header)) {
    // The header's name is the first word after the keywords that matches the index's name.
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i].word && EqualsIgnoreCase(header[i].text, procedure.name)) {
        symbol.selection = lines.Of(header[i]);
        signature = Signature(header, AfterName(header, i));
        break;
      }
    }
  }
  symbol.detail = Joined(vba::ScopeText(procedure.scope), vba::KindText(procedure), "") + signature;
  return symbol;
}

}  // namespace

std::string_view ComponentTypeName(int32_t type) {
  switch (type) {
    case host::vbext_ct_StdModule:
      return "Module";
    case host::vbext_ct_ClassModule:
      return "Class";
    case host::vbext_ct_MSForm:
      return "UserForm";
    case host::vbext_ct_VBForm:
      return "Form";
    case host::vbext_ct_VBMDIForm:
      return "MDIForm";
    case host::vbext_ct_PropPage:
      return "PropertyPage";
    case host::vbext_ct_UserControl:
      return "UserControl";
    case host::vbext_ct_DocObject:
      return "UserDocument";
    case host::vbext_ct_ActiveXDesigner:
      return "Designer";
    case host::vbext_ct_Document:
      return "Document";
    // A number not listed above still gets a text, so the detail of a component is never empty.
    default:
      return "Component";
  }
}

// Builds the component's symbol, then adds the declarations section, if there is one, and after it
// the procedures in the order the index lists them. The result holds its own strings, so it may
// outlive the code that module points to.
OutlineSymbol OutlineModule(const ModuleText& module, PositionEncoding encoding) {
  const Lines lines(module, encoding);
  const vba::CodeLines& code = *module.code;
  const vba::ProcedureIndex index(code);
  OutlineSymbol root;
  root.name = std::string(module.name);
  root.detail = std::string(ComponentTypeName(module.type));
  const bool standard_module = module.type == host::vbext_ct_StdModule;
  root.kind = standard_module ? SymbolKind::kModule : SymbolKind::kClass;
  const auto last_code = static_cast<int32_t>(code.size());
  // Starts at the top of the file and not at the first code line, so that whatever the file holds
  // before the code lies within the component too. A module with no code ends where its first line
  // would be.
  root.range = {{0, 0}, last_code > 0 ? lines.LineEnd(last_code) : Position{lines.FileLine(1), 0}};
  // The line counts from 1 and 0 means there is none, so 0 is caught first: the subtraction is
  // unsigned and would wrap around. The selection then falls on the file's first line.
  const uint32_t name_line = module.name_line > 0 ? static_cast<uint32_t>(module.name_line - 1) : 0;
  root.selection = {{name_line, 0}, {name_line, 0}};

  const int32_t declarations = index.CountOfDeclarationLines();
  if (declarations > 0) {
    OutlineSymbol section;
    section.name = "(Declaration)";
    section.detail = "Declarations";
    section.kind = SymbolKind::kNamespace;
    section.range = {lines.LineStart(1), lines.LineEnd(declarations)};
    section.selection = {lines.LineStart(1), lines.LineStart(1)};
    // Writes straight into section.children through a reference, so Finish has to run before the
    // section is moved into the root; a block still open would otherwise be missing from it.
    Declarations members(lines, section.children);
    SourceStatements statements(code, 1, declarations);
    SourceStatement statement;
    while (statements.Next(statement)) members.Take(statement);
    members.Finish();
    root.children.push_back(std::move(section));
  }
  for (const vba::Procedure& procedure : index.Procedures()) {
    root.children.push_back(ProcedureSymbol(lines, code, procedure, standard_module));
  }
  return root;
}

}  // namespace trevlin::lsp
