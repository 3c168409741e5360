// The language server: the protocol's lifecycle, the open documents, and the requests it
// answers over the modules' outlines and the workspace's index.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/module_reading.h"
#include "lsp/text_document.h"
#include "lsp/workspace_index.h"

namespace trevlin::lsp {

using Json = nlohmann::json;

// The protocol's error codes that the server answers with.
namespace rpc {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestFailed = -32803;
inline constexpr int kRequestCancelled = -32800;
}  // namespace rpc

// The custom request that gives the text of a module of an Office document, by its trevlin: URI:
// params {"uri"}, result {"text"}.
inline constexpr std::string_view kModuleTextMethod = "trevlin/moduleText";

class LanguageServer {
 public:
  // Hears every message the server sends, in order.
  using Send = std::function<void(const Json& message)>;

  explicit LanguageServer(Send send);
  ~LanguageServer();

  // One message's bytes as they came; a body that is no JSON is answered with ParseError.
  void HandleBody(const std::string& body);
  void Handle(const Json& message);
  // Answers the request with RequestCancelled instead of running it.
  void Cancel(const Json& id);

  bool exited() const { return exited_; }
  // 0 when shutdown came before exit, 1 otherwise.
  int exit_code() const { return shutdown_ ? 0 : 1; }

  // For the benchmarks: the index once the workspace is read.
  const WorkspaceIndex* index() const { return index_.get(); }

 private:
  Json Dispatch(const std::string& method, const Json& params);
  void Notify(const std::string& method, const Json& params);

  Json Initialize(const Json& params);
  void Initialized();
  Json DocumentSymbols(const Json& params);
  Json WorkspaceSymbols(const Json& params);
  Json Definition(const Json& params);
  Json FoldingRanges(const Json& params);
  Json ModuleText(const Json& params);
  void DidOpen(const Json& params);
  void DidChange(const Json& params);
  void DidClose(const Json& params);
  void DidChangeWatchedFiles(const Json& params);
  void DidChangeWorkspaceFolders(const Json& params);

  // The outline of a document, open or on disk; nothing, with a message to the client, when it
  // cannot be read.
  const ModuleOutline* Outline(const std::string& uri);
  // The modules the file has in the index as the client has it open, for a file URI.
  void IndexOpenDocument(const std::string& uri);
  void LogProblem(const std::string& message);
  void IndexWorkspace();

  Send send_;
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exited_ = false;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  bool watch_dynamically_ = false;
  std::vector<std::filesystem::path> folders_;
  std::unique_ptr<WorkspaceIndex> index_;
  std::map<std::string, TextDocument> open_;  // by URI
  struct CachedOutline {
    std::optional<int64_t> version;  // of the open document; nothing for a file on disk
    std::optional<ModuleOutline> outline;
  };
  std::map<std::string, CachedOutline> outlines_;
  int64_t next_request_id_ = 1;
};

// Serves the protocol on in and out until exit or the end of in; returns the exit status. A
// reader thread takes the messages as they come, so that a $/cancelRequest reaches a request
// still waiting; in is read to its end by that thread, so it lives as long as the program
// (standard input).
int RunLanguageServer(std::istream& in, std::ostream& out);

}  // namespace trevlin::lsp
