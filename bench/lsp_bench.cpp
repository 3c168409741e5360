// trevlin lsp's requests as a client makes them: a 10,000-line module's outline after each
// edit, and workspace symbols over 10,000 component files of 100 lines once they are indexed,
// with the index's memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "lsp/language_server.h"
#include "lsp/uri.h"

namespace trevlin {
namespace {

namespace fs = std::filesystem;
using lsp::Json;

// A module of 100 lines: its attribute line, three of declarations, eight Subs of 12 lines.
std::string ModuleFile(const std::string& name) {
  std::string text = "Attribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
  text += "Private mCount As Long\r\nPublic Const Limit As Long = 10\r\n";
  for (int p = 0; p < 8; ++p) {
    text += "Public Sub " + name + "_Step" + std::to_string(p) + "(ByVal n As Long)\r\n";
    for (int i = 0; i < 10; ++i) text += "    mCount = mCount + n * " + std::to_string(i) + "\r\n";
    text += "End Sub\r\n";
  }
  return text;
}

// A server that answers into a sink; the last response is kept.
struct Session {
  Json last;
  lsp::LanguageServer server{[this](const Json& message) { last = message; }};
  int id = 0;

  const Json& Request(const std::string& method, Json params) {
    server.Handle({{"jsonrpc", "2.0"}, {"id", ++id}, {"method", method}, {"params", params}});
    return last;
  }
  void Notify(const std::string& method, Json params) {
    server.Handle({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }
  void Start(const fs::path& folder) {
    Request("initialize", {{"capabilities", Json::object()},
                           {"workspaceFolders", {{{"uri", lsp::FileUri(folder)}, {"name", "w"}}}}});
    Notify("initialized", Json::object());
  }
};

// The outline of a module of 10,000 lines (a thousand modules' worth of 10-line procedures) as
// the client asks for it after each edit: the edit applied, the module read and outlined, the
// answer written as JSON.
void BM_LspDocumentSymbolAfterAnEdit(benchmark::State& state) {
  std::string text = "Attribute VB_Name = \"Big\"\r\nOption Explicit\r\nPrivate mTotal As Long\r\n";
  int lines = 3;
  for (int p = 0; lines + 10 <= 10000; ++p) {
    text += "Public Function Step" + std::to_string(p) + "(ByVal n As Long) As Long\r\n";
    for (int i = 0; i < 8; ++i) text += "    mTotal = mTotal + n * " + std::to_string(i) + "\r\n";
    text += "End Function\r\n";
    lines += 10;
  }
  while (lines++ < 10000) text += "\r\n";
  const fs::path folder = fs::temp_directory_path() / "trevlin-lsp-bench-one";
  fs::create_directories(folder);
  const std::string uri = lsp::FileUri(folder / "Big.bas");
  Session session;
  session.Start(folder);
  session.Notify(
      "textDocument/didOpen",
      {{"textDocument", {{"uri", uri}, {"languageId", "vba"}, {"version", 1}, {"text", text}}}});
  int64_t version = 1;
  std::size_t symbols = 0;
  for (auto _ : state) {
    // One character typed on line 3, and taken back the next time.
    const bool add = version % 2 == 1;
    Json change = {{"range",
                    {{"start", {{"line", 2}, {"character", 0}}},
                     {"end", {{"line", 2}, {"character", add ? 0 : 1}}}}},
                   {"text", add ? " " : ""}};
    Json params = {{"textDocument", {{"uri", uri}, {"version", ++version}}},
                   {"contentChanges", Json::array({change})}};
    session.Notify("textDocument/didChange", params);
    const Json& answer =
        session.Request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}});
    symbols = answer["result"][0]["children"].size();
    benchmark::DoNotOptimize(symbols);
  }
  state.counters["symbols"] = static_cast<double>(symbols);
  fs::remove_all(folder);
}
BENCHMARK(BM_LspDocumentSymbolAfterAnEdit)->Unit(benchmark::kMillisecond);

// 10,000 files of 100 lines in 20 folders, written once.
fs::path TenThousandFiles() {
  static const fs::path folder = [] {
    const fs::path root = fs::temp_directory_path() / "trevlin-lsp-bench-10000";
    if (fs::exists(root / "done")) return root;
    fs::remove_all(root);
    for (int f = 0; f < 10000; ++f) {
      const fs::path dir = root / ("folder" + std::to_string(f / 500));
      fs::create_directories(dir);
      const std::string name = "Module" + std::to_string(f);
      std::ofstream(dir / (name + ".bas"), std::ios::binary) << ModuleFile(name);
    }
    std::ofstream(root / "done") << "";
    return root;
  }();
  return folder;
}

// workspace/symbol after the first index, with the query as a client sends it: a word that a
// hundred modules' procedures hold, and a pattern.
void BM_LspWorkspaceSymbol(benchmark::State& state, const std::string& query) {
  const fs::path folder = TenThousandFiles();
  const std::size_t heap_before = mallinfo2().uordblks;
  const auto start = std::chrono::steady_clock::now();
  Session session;
  session.Start(folder);
  const double index_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::size_t heap_after = mallinfo2().uordblks;
  std::size_t found = 0;
  for (auto _ : state) {
    const Json& answer = session.Request("workspace/symbol", {{"query", query}});
    found = answer["result"].size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["files"] = static_cast<double>(session.server.index()->FileCount());
  state.counters["found"] = static_cast<double>(found);
  state.counters["index_s"] = index_seconds;
  state.counters["index_MB"] = static_cast<double>(session.server.index()->MemoryBytes()) / 1e6;
  state.counters["heap_MB"] = static_cast<double>(heap_after - heap_before) / 1e6;
}
BENCHMARK_CAPTURE(BM_LspWorkspaceSymbol, Word, std::string("module42_step"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LspWorkspaceSymbol, Pattern, std::string("Module9?_*"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevlin
