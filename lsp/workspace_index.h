// The symbols of every component file and Office document below the workspace's folders, kept
// flat for workspace/symbol and textDocument/definition, and kept up to date file by file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/module_reading.h"

namespace trevlin::lsp {

struct IndexedSymbol {
  std::string name;
  std::string folded;  // the name case-folded, for matching
  SymbolKind kind = SymbolKind::kModule;
  bool procedure = false;
  Range range;
  Range selection;
  uint32_t container = 0;  // the symbol of the module that holds it; the module's own is 0
};

// One module's symbols: the first is the module itself, then each of its declarations (the
// members of an Enum or Type after it) and procedures, in the module's order.
struct IndexedModule {
  std::string uri;
  std::string container;  // the document that holds it; empty for a component file
  std::vector<IndexedSymbol> symbols;
};

IndexedModule IndexModule(const ModuleOutline& outline, std::string container = {});

// Whether a symbol's name matches a query as trevlin tree --filter takes a pattern: letter case
// ignored, * any run of characters, ? one, # a digit, [list]; a query without any of those
// matches the names that contain it. The query comes folded.
bool MatchesQuery(std::string_view folded_name, std::string_view folded_query);

class WorkspaceIndex {
 public:
  // Reports a file or folder that could not be read: its path and what is wrong.
  using Problem = std::function<void(const std::string& message)>;

  explicit WorkspaceIndex(PositionEncoding encoding) : encoding_(encoding) {}

  // Reads every component file and Office document below the folder (hidden folders such as
  // .git left out), each a problem when it cannot be read.
  void AddFolder(const std::filesystem::path& folder, const Problem& problem);
  void RemoveFolder(const std::filesystem::path& folder);
  // Reads the file again; a file no longer there leaves the index.
  void Refresh(const std::filesystem::path& file, const Problem& problem);
  // The modules of the file as the client has it open.
  void Set(const std::filesystem::path& file, std::vector<IndexedModule> modules);
  bool Covers(const std::filesystem::path& file) const;

  // Every symbol whose name matches the folded query, with its module, at most limit of them.
  struct Match {
    const IndexedModule* module;
    const IndexedSymbol* symbol;
  };
  std::vector<Match> Find(std::string_view folded_query, std::size_t limit) const;
  // Calls visit for each module, in the order of the files' paths.
  void ForEachModule(const std::function<void(const IndexedModule&)>& visit) const;

  std::size_t FileCount() const { return files_.size(); }
  // The bytes the index holds, its strings included.
  std::size_t MemoryBytes() const;

 private:
  std::vector<IndexedModule> ReadFile(const std::filesystem::path& file) const;

  PositionEncoding encoding_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::vector<IndexedModule>> files_;  // by absolute path
};

// Whether the file is one the index reads: a component file or an Office document.
bool IsIndexedFileName(std::string_view name);

}  // namespace trevlin::lsp
