// Reading the workspace's files into the index and matching its symbols.
#include "lsp/workspace_index.h"

#include <system_error>

#include "runtime/error.h"
#include "runtime/text.h"
#include "vba/files/utf8_path.h"
#include "vba/source/project_source.h"

namespace trevlin::lsp {
namespace {

namespace fs = std::filesystem;

std::string Key(const fs::path& path) {
  return vba::PathToUtf8(fs::absolute(path).lexically_normal());
}

void Flatten(const OutlineSymbol& symbol, uint32_t container, IndexedModule& module) {
  for (const OutlineSymbol& child : symbol.children) {
    uint32_t holder = container;
    // The declarations section is no symbol of its own: its members belong to the module.
    if (child.kind != SymbolKind::kNamespace) {
      module.symbols.push_back({child.name, FoldCase(child.name), child.kind, child.procedure,
                                child.range, child.selection, container});
      holder = static_cast<uint32_t>(module.symbols.size() - 1);
    }
    Flatten(child, holder, module);
  }
}

bool HasWildcard(std::string_view query) {
  return query.find_first_of("*?#[") != std::string_view::npos;
}

bool Inside(const std::string& key, const std::string& folder) {
  return key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 &&
         (folder.ends_with('/') || key[folder.size()] == '/');
}

}  // namespace

bool IsIndexedFileName(std::string_view name) {
  return vba::IsComponentFileName(name) || vba::IsOfficeDocumentName(name);
}

IndexedModule IndexModule(const ModuleOutline& outline, std::string container) {
  IndexedModule module;
  module.uri = outline.uri;
  module.container = std::move(container);
  const OutlineSymbol& root = outline.symbol;
  module.symbols.push_back(
      {root.name, FoldCase(root.name), root.kind, false, root.range, root.selection, 0});
  Flatten(root, 0, module);
  module.symbols.shrink_to_fit();
  return module;
}

bool MatchesQuery(std::string_view folded_name, std::string_view folded_query) {
  if (folded_query.empty()) return true;
  if (!HasWildcard(folded_query)) return folded_name.find(folded_query) != std::string_view::npos;
  try {
    return Like(folded_name, folded_query);
  } catch (const RuntimeError&) {
    return false;  // a malformed pattern matches nothing
  }
}

std::vector<IndexedModule> WorkspaceIndex::ReadFile(const fs::path& file) const {
  std::vector<IndexedModule> modules;
  if (vba::IsOfficeDocumentName(vba::PathToUtf8(file.filename()))) {
    const std::string document = vba::PathToUtf8(file.filename());
    for (const ModuleOutline& outline : ReadDocumentOutlines(file, encoding_)) {
      modules.push_back(IndexModule(outline, document));
    }
  } else {
    modules.push_back(IndexModule(ReadComponentOutline(file, encoding_)));
  }
  return modules;
}

void WorkspaceIndex::AddFolder(const fs::path& folder, const Problem& problem) {
  const fs::path absolute = fs::absolute(folder).lexically_normal();
  folders_.push_back(absolute);
  std::error_code ec;
  fs::recursive_directory_iterator it(absolute, fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    problem(vba::PathToUtf8(absolute) + ": " + ec.message());
    return;
  }
  for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
    if (ec) {
      problem(vba::PathToUtf8(absolute) + ": " + ec.message());
      break;
    }
    const std::string name = vba::PathToUtf8(it->path().filename());
    std::error_code type_ec;
    if (it->is_directory(type_ec)) {
      if (name.starts_with('.') || name == "node_modules") it.disable_recursion_pending();
      continue;
    }
    if (!IsIndexedFileName(name) || !it->is_regular_file(type_ec)) continue;
    Refresh(it->path(), problem);
  }
}

void WorkspaceIndex::RemoveFolder(const fs::path& folder) {
  const std::string key = Key(folder);
  std::erase_if(folders_, [&](const fs::path& f) { return Key(f) == key; });
  for (auto it = files_.begin(); it != files_.end();) {
    it = Inside(it->first, key) ? files_.erase(it) : std::next(it);
  }
}

void WorkspaceIndex::Refresh(const fs::path& file, const Problem& problem) {
  const std::string key = Key(file);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    files_.erase(key);
    return;
  }
  try {
    files_[key] = ReadFile(file);
  } catch (const RuntimeError& e) {
    files_.erase(key);
    problem(e.error().description);
  }
}

void WorkspaceIndex::Set(const fs::path& file, std::vector<IndexedModule> modules) {
  files_[Key(file)] = std::move(modules);
}

bool WorkspaceIndex::Covers(const fs::path& file) const {
  const std::string key = Key(file);
  for (const fs::path& folder : folders_) {
    if (Inside(key, Key(folder))) return true;
  }
  return false;
}

std::vector<WorkspaceIndex::Match> WorkspaceIndex::Find(std::string_view folded_query,
                                                        std::size_t limit) const {
  std::vector<Match> matches;
  for (const auto& [key, modules] : files_) {
    for (const IndexedModule& module : modules) {
      for (const IndexedSymbol& symbol : module.symbols) {
        if (!MatchesQuery(symbol.folded, folded_query)) continue;
        matches.push_back({&module, &symbol});
        if (matches.size() >= limit) return matches;
      }
    }
  }
  return matches;
}

void WorkspaceIndex::ForEachModule(const std::function<void(const IndexedModule&)>& visit) const {
  for (const auto& [key, modules] : files_) {
    for (const IndexedModule& module : modules) visit(module);
  }
}

std::size_t WorkspaceIndex::MemoryBytes() const {
  // Strings held in place (short ones) count in their object.
  const auto text = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
  std::size_t bytes = sizeof *this;
  for (const auto& [key, modules] : files_) {
    // A map node: its key, its value and the tree's links.
    bytes += sizeof(std::pair<const std::string, std::vector<IndexedModule>>) + 32 + text(key);
    bytes += modules.capacity() * sizeof(IndexedModule);
    for (const IndexedModule& module : modules) {
      bytes += text(module.uri) + text(module.container);
      bytes += module.symbols.capacity() * sizeof(IndexedSymbol);
      for (const IndexedSymbol& symbol : module.symbols) {
        bytes += text(symbol.name) + text(symbol.folded);
      }
    }
  }
  return bytes;
}

}  // namespace trevlin::lsp
