// The requests and notifications the server answers, and its message loop.
#include "lsp/language_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "lsp/message_stream.h"
#include "lsp/uri.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "vba/files/file_bytes.h"
#include "vba/files/utf8_path.h"
#include "vba/source/project_source.h"

#ifndef TREVLIN_VERSION
#error "TREVLIN_VERSION comes from the project's version in CMake"
#endif

namespace trevlin::lsp {
namespace {

namespace fs = std::filesystem;

// A request that fails with the protocol's error.
struct RpcError {
  int code;
  std::string message;
};

// The most symbols one workspace/symbol answers with: a client shows a list to pick from.
constexpr std::size_t kMaxWorkspaceSymbols = 10000;

Json PositionJson(const Position& p) {
  return {{"line", p.line}, {"character", p.character}};
}

Json RangeJson(const Range& r) {
  return {{"start", PositionJson(r.start)}, {"end", PositionJson(r.end)}};
}

Position PositionOf(const Json& j) {
  return {j.at("line").get<uint32_t>(), j.at("character").get<uint32_t>()};
}

Range RangeOf(const Json& j) {
  return {PositionOf(j.at("start")), PositionOf(j.at("end"))};
}

Json SymbolJson(const OutlineSymbol& symbol) {
  Json j = {{"name", symbol.name.empty() ? std::string("?") : symbol.name},
            {"detail", symbol.detail},
            {"kind", static_cast<int>(symbol.kind)},
            {"range", RangeJson(symbol.range)},
            {"selectionRange", RangeJson(symbol.selection)}};
  Json children = Json::array();
  for (const OutlineSymbol& child : symbol.children) children.push_back(SymbolJson(child));
  j["children"] = std::move(children);
  return j;
}

Json ErrorResponse(const Json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
         b >= 0x80;
}

// The name at a byte of a line, and the name before a "." in front of it ("Module.Name").
struct NameAt {
  std::string name;
  std::string qualifier;
};

std::optional<NameAt> FindNameAt(std::string_view line, std::size_t at) {
  if (at > line.size()) at = line.size();
  if ((at == line.size() || !IsWordByte(line[at])) && at > 0 && IsWordByte(line[at - 1])) --at;
  if (at >= line.size() || !IsWordByte(line[at])) return std::nullopt;
  std::size_t start = at;
  std::size_t end = at;
  while (start > 0 && IsWordByte(line[start - 1])) --start;
  while (end < line.size() && IsWordByte(line[end])) ++end;
  NameAt found{std::string(line.substr(start, end - start)), {}};
  if (start > 1 && line[start - 1] == '.' && IsWordByte(line[start - 2])) {
    std::size_t q = start - 1;
    while (q > 0 && IsWordByte(line[q - 1])) --q;
    found.qualifier = std::string(line.substr(q, start - 1 - q));
  }
  return found;
}

Json LocationJson(const std::string& uri, const Range& range) {
  return {{"uri", uri}, {"range", RangeJson(range)}};
}

bool IsComponentUri(const fs::path& path) {
  return vba::IsComponentFileName(vba::PathToUtf8(path.filename()));
}

}  // namespace

LanguageServer::LanguageServer(Send send) : send_(std::move(send)) {}

LanguageServer::~LanguageServer() = default;

void LanguageServer::HandleBody(const std::string& body) {
  Json message = Json::parse(body, nullptr, false);
  if (message.is_discarded()) {
    send_(ErrorResponse(nullptr, rpc::kParseError, "the message is not JSON"));
    return;
  }
  Handle(message);
}

void LanguageServer::Cancel(const Json& id) {
  send_(ErrorResponse(id, rpc::kRequestCancelled, "cancelled"));
}

void LanguageServer::Notify(const std::string& method, const Json& params) {
  send_({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
}

void LanguageServer::LogProblem(const std::string& message) {
  Notify("window/logMessage", {{"type", 2}, {"message", "trevlin lsp: " + message}});
}

void LanguageServer::Handle(const Json& message) {
  if (!message.is_object()) {
    send_(ErrorResponse(nullptr, rpc::kInvalidRequest, "a message is a JSON object"));
    return;
  }
  const auto method = message.find("method");
  const auto id = message.find("id");
  const Json id_value = id != message.end() ? *id : Json(nullptr);
  if (method == message.end()) {
    // A response to a request of the server's (client/registerCapability): nothing to do.
    if (id != message.end() && (message.contains("result") || message.contains("error"))) return;
    send_(ErrorResponse(id_value, rpc::kInvalidRequest, "a message without a method"));
    return;
  }
  const auto version = message.find("jsonrpc");
  if (!method->is_string() || version == message.end() || *version != "2.0" ||
      (id != message.end() && !id->is_string() && !id->is_number_integer())) {
    if (id != message.end() || !method->is_string()) {
      send_(ErrorResponse(
          id_value.is_string() || id_value.is_number_integer() ? id_value : Json(nullptr),
          rpc::kInvalidRequest,
          "a request needs \"jsonrpc\": \"2.0\", a method and an id that is a "
          "number or a string"));
    }
    return;
  }
  const std::string name = method->get<std::string>();
  const auto params_it = message.find("params");
  const Json params = params_it != message.end() ? *params_it : Json::object();
  if (id == message.end()) {
    // A notification: never answered, and one the server does not know is let go.
    if (name == "exit") {
      exited_ = true;
      return;
    }
    if (!initialized_ || shutdown_) return;
    try {
      Dispatch(name, params);
    } catch (const RpcError& e) {
      if (e.code != rpc::kMethodNotFound) LogProblem(name + ": " + e.message);
    } catch (const std::exception& e) {
      LogProblem(name + ": " + e.what());
    }
    return;
  }
  Json response = {{"jsonrpc", "2.0"}, {"id", *id}};
  try {
    if (shutdown_) throw RpcError{rpc::kInvalidRequest, "the server is shut down"};
    if (!initialized_ && name != "initialize") {
      throw RpcError{rpc::kServerNotInitialized, "initialize comes first"};
    }
    response["result"] = Dispatch(name, params);
  } catch (const RpcError& e) {
    response = ErrorResponse(*id, e.code, e.message);
  } catch (const Json::exception& e) {
    response = ErrorResponse(*id, rpc::kInvalidParams, e.what());
  } catch (const RuntimeError& e) {
    response = ErrorResponse(*id, rpc::kRequestFailed, e.error().description);
  } catch (const std::exception& e) {
    // Never a crash: whatever went wrong is the request's answer.
    response = ErrorResponse(*id, rpc::kInternalError, e.what());
  }
  send_(response);
}

Json LanguageServer::Dispatch(const std::string& method, const Json& params) {
  if (method == "initialize") return Initialize(params);
  if (method == "initialized") {
    Initialized();
    return nullptr;
  }
  if (method == "shutdown") {
    shutdown_ = true;
    return nullptr;
  }
  if (method == "textDocument/documentSymbol") return DocumentSymbols(params);
  if (method == "workspace/symbol") return WorkspaceSymbols(params);
  if (method == "textDocument/definition") return Definition(params);
  if (method == "textDocument/foldingRange") return FoldingRanges(params);
  if (method == kModuleTextMethod) return ModuleText(params);
  if (method == "textDocument/didOpen") {
    DidOpen(params);
  } else if (method == "textDocument/didChange") {
    DidChange(params);
  } else if (method == "textDocument/didClose") {
    DidClose(params);
  } else if (method == "workspace/didChangeWatchedFiles") {
    DidChangeWatchedFiles(params);
  } else if (method == "workspace/didChangeWorkspaceFolders") {
    DidChangeWorkspaceFolders(params);
  } else if (method == "$/cancelRequest" || method == "textDocument/didSave") {
  } else {
    throw RpcError{rpc::kMethodNotFound, "no method " + method};
  }
  return nullptr;
}

Json LanguageServer::Initialize(const Json& params) {
  if (initialized_) throw RpcError{rpc::kInvalidRequest, "initialize comes once"};
  initialized_ = true;
  const Json capabilities = params.value("capabilities", Json::object());
  const Json encodings =
      capabilities.value("general", Json::object()).value("positionEncodings", Json::array());
  for (const Json& encoding : encodings) {
    if (encoding == "utf-8") encoding_ = PositionEncoding::kUtf8;
  }
  const Json watched = capabilities.value("workspace", Json::object())
                           .value("didChangeWatchedFiles", Json::object());
  watch_dynamically_ = watched.value("dynamicRegistration", false);
  const auto folders = params.find("workspaceFolders");
  if (folders != params.end() && folders->is_array()) {
    for (const Json& folder : *folders) {
      if (auto path = PathOfFileUri(folder.at("uri").get<std::string>())) folders_.push_back(*path);
    }
  } else if (params.contains("rootUri") && params["rootUri"].is_string()) {
    if (auto path = PathOfFileUri(params["rootUri"].get<std::string>())) folders_.push_back(*path);
  } else if (params.contains("rootPath") && params["rootPath"].is_string()) {
    folders_.push_back(vba::PathFromUtf8(params["rootPath"].get<std::string>()));
  }
  return {
      {"capabilities",
       {{"positionEncoding", encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
        {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
        {"documentSymbolProvider", true},
        {"workspaceSymbolProvider", true},
        {"definitionProvider", true},
        {"foldingRangeProvider", true},
        {"workspace", {{"workspaceFolders", {{"supported", true}, {"changeNotifications", true}}}}},
        {"experimental", {{"moduleTextRequest", kModuleTextMethod}}}}},
      {"serverInfo", {{"name", "trevlin"}, {"version", TREVLIN_VERSION}}}};
}

void LanguageServer::Initialized() {
  if (!index_) IndexWorkspace();
  if (!watch_dynamically_) return;
  const Json watchers = Json::array(
      {{{"globPattern", "**/*.{bas,cls,frm,dsr,BAS,CLS,FRM,DSR}"}},
       {{"globPattern", "**/*.{xlsm,xlam,xlsb,xltm,xls,xla,docm,dotm,doc,dot,pptm,potm,ppam}"}}});
  send_({{"jsonrpc", "2.0"},
         {"id", "trevlin-" + std::to_string(next_request_id_++)},
         {"method", "client/registerCapability"},
         {"params",
          {{"registrations", Json::array({{{"id", "trevlin-watched-files"},
                                           {"method", "workspace/didChangeWatchedFiles"},
                                           {"registerOptions", {{"watchers", watchers}}}}})}}}});
}

void LanguageServer::IndexWorkspace() {
  index_ = std::make_unique<WorkspaceIndex>(encoding_);
  for (const fs::path& folder : folders_) {
    index_->AddFolder(folder, [&](const std::string& message) { LogProblem(message); });
  }
  for (const auto& [uri, document] : open_) IndexOpenDocument(uri);
}

const ModuleOutline* LanguageServer::Outline(const std::string& uri) {
  const auto open = open_.find(uri);
  CachedOutline& cached = outlines_[uri];
  if (open != open_.end() && cached.outline && cached.version == open->second.version()) {
    return &*cached.outline;
  }
  cached.outline.reset();
  try {
    if (const auto path = PathOfFileUri(uri)) {
      if (!IsComponentUri(*path)) return nullptr;
      if (open != open_.end()) {
        cached.outline = ComponentTextOutline(open->second.text(), *path, uri, encoding_);
        cached.version = open->second.version();
      } else {
        cached.outline = ReadComponentOutline(*path, encoding_);
        cached.outline->uri = uri;
        cached.version.reset();
      }
    } else if (const auto module = ParseModuleUri(uri)) {
      const std::string text = open != open_.end()
                                   ? open->second.text()
                                   : ReadDocumentModuleText(module->document, module->file_name);
      cached.outline = ModuleTextOutline(text, module->file_name, uri, encoding_);
      cached.version =
          open != open_.end() ? std::optional<int64_t>(open->second.version()) : std::nullopt;
    } else {
      return nullptr;
    }
  } catch (const RuntimeError& e) {
    LogProblem(e.error().description);
    outlines_.erase(uri);
    return nullptr;
  }
  const ModuleOutline* outline = &*cached.outline;
  // A file on disk is read again each time: its cache is only for this request.
  return outline;
}

void LanguageServer::IndexOpenDocument(const std::string& uri) {
  if (!index_) return;
  const auto path = PathOfFileUri(uri);
  if (!path || !IsComponentUri(*path) || !index_->Covers(*path)) return;
  const ModuleOutline* outline = Outline(uri);
  std::vector<IndexedModule> modules;
  if (outline != nullptr) modules.push_back(IndexModule(*outline));
  index_->Set(*path, std::move(modules));
}

Json LanguageServer::DocumentSymbols(const Json& params) {
  const std::string uri = params.at("textDocument").at("uri").get<std::string>();
  const ModuleOutline* outline = Outline(uri);
  if (outline == nullptr) return Json::array();
  return Json::array({SymbolJson(outline->symbol)});
}

Json LanguageServer::FoldingRanges(const Json& params) {
  const std::string uri = params.at("textDocument").at("uri").get<std::string>();
  const ModuleOutline* outline = Outline(uri);
  Json ranges = Json::array();
  if (outline == nullptr) return ranges;
  for (const OutlineSymbol& child : outline->symbol.children) {
    if (!child.procedure || child.range.end.line <= child.range.start.line) continue;
    ranges.push_back({{"startLine", child.range.start.line}, {"endLine", child.range.end.line}});
  }
  return ranges;
}

Json LanguageServer::WorkspaceSymbols(const Json& params) {
  if (!index_) IndexWorkspace();
  const std::string query = FoldCase(params.value("query", std::string()));
  Json symbols = Json::array();
  for (const auto& [module, symbol] : index_->Find(query, kMaxWorkspaceSymbols)) {
    Json j = {{"name", symbol->name},
              {"kind", static_cast<int>(symbol->kind)},
              {"location", LocationJson(module->uri, symbol->range)}};
    if (symbol != &module->symbols.front()) {
      j["containerName"] = module->symbols[symbol->container].name;
    } else if (!module->container.empty()) {
      j["containerName"] = module->container;
    }
    symbols.push_back(std::move(j));
  }
  return symbols;
}

Json LanguageServer::Definition(const Json& params) {
  const std::string uri = params.at("textDocument").at("uri").get<std::string>();
  const Position position = PositionOf(params.at("position"));
  std::string line;
  const auto open = open_.find(uri);
  if (open != open_.end()) {
    line = open->second.Line(position.line);
  } else {
    try {
      if (const auto path = PathOfFileUri(uri)) {
        line = TextDocument(vba::ReadFileBytes(*path)).Line(position.line);
      } else if (const auto module = ParseModuleUri(uri)) {
        line = TextDocument(ReadDocumentModuleText(module->document, module->file_name))
                   .Line(position.line);
      }
    } catch (const RuntimeError& e) {
      LogProblem(e.error().description);
      return nullptr;
    }
  }
  const std::optional<NameAt> name = FindNameAt(line, ByteOf(line, position.character, encoding_));
  if (!name) return nullptr;
  if (!index_) IndexWorkspace();
  const std::string folded = FoldCase(name->name);
  const std::string qualifier = FoldCase(name->qualifier);

  Json locations = Json::array();
  const auto procedures_in = [&](const std::string& module_uri,
                                 const std::vector<IndexedSymbol>& symbols) {
    for (const IndexedSymbol& symbol : symbols) {
      if (symbol.procedure && symbol.folded == folded) {
        locations.push_back(LocationJson(module_uri, symbol.selection));
      }
    }
  };
  // Module.Procedure: the module's procedures of that name.
  if (!qualifier.empty()) {
    index_->ForEachModule([&](const IndexedModule& module) {
      if (module.symbols.front().folded == qualifier) procedures_in(module.uri, module.symbols);
    });
    if (!locations.empty()) return locations;
  }
  // A procedure of this module, then of any module of the workspace.
  if (const ModuleOutline* own = Outline(uri)) {
    procedures_in(uri, IndexModule(*own).symbols);
    if (!locations.empty()) return locations;
  }
  index_->ForEachModule([&](const IndexedModule& module) {
    if (module.uri != uri) procedures_in(module.uri, module.symbols);
  });
  if (!locations.empty()) return locations;
  // A module's name.
  index_->ForEachModule([&](const IndexedModule& module) {
    if (module.symbols.front().folded == folded) {
      locations.push_back(LocationJson(module.uri, module.symbols.front().selection));
    }
  });
  return locations;
}

Json LanguageServer::ModuleText(const Json& params) {
  const std::string uri = params.at("uri").get<std::string>();
  const auto module = ParseModuleUri(uri);
  if (!module) throw RpcError{rpc::kInvalidParams, uri + " is no trevlin: URI of a module"};
  try {
    return {{"text", ReadDocumentModuleText(module->document, module->file_name)}};
  } catch (const RuntimeError& e) {
    LogProblem(e.error().description);
    throw RpcError{rpc::kRequestFailed, e.error().description};
  }
}

void LanguageServer::DidOpen(const Json& params) {
  const Json& document = params.at("textDocument");
  const std::string uri = document.at("uri").get<std::string>();
  open_[uri] =
      TextDocument(document.at("text").get<std::string>(), document.value("version", int64_t{0}));
  IndexOpenDocument(uri);
}

void LanguageServer::DidChange(const Json& params) {
  const Json& document = params.at("textDocument");
  const std::string uri = document.at("uri").get<std::string>();
  const auto open = open_.find(uri);
  if (open == open_.end()) throw RpcError{rpc::kInvalidParams, uri + " is not open"};
  for (const Json& change : params.at("contentChanges")) {
    std::optional<Range> range;
    if (change.contains("range")) range = RangeOf(change.at("range"));
    open->second.Apply(range, change.at("text").get<std::string>(), encoding_);
  }
  open->second.SetVersion(document.value("version", open->second.version() + 1));
  IndexOpenDocument(uri);
}

void LanguageServer::DidClose(const Json& params) {
  const std::string uri = params.at("textDocument").at("uri").get<std::string>();
  open_.erase(uri);
  outlines_.erase(uri);
  const auto path = PathOfFileUri(uri);
  if (index_ && path && IsComponentUri(*path) && index_->Covers(*path)) {
    index_->Refresh(*path, [&](const std::string& message) { LogProblem(message); });
  }
}

void LanguageServer::DidChangeWatchedFiles(const Json& params) {
  if (!index_) return;
  for (const Json& change : params.at("changes")) {
    const std::string uri = change.at("uri").get<std::string>();
    const auto path = PathOfFileUri(uri);
    if (!path || open_.count(uri) != 0) continue;  // the open text stands for the file
    if (!IsIndexedFileName(vba::PathToUtf8(path->filename()))) continue;
    outlines_.erase(uri);
    index_->Refresh(*path, [&](const std::string& message) { LogProblem(message); });
  }
}

void LanguageServer::DidChangeWorkspaceFolders(const Json& params) {
  const Json& event = params.at("event");
  if (!index_) IndexWorkspace();
  for (const Json& folder : event.value("removed", Json::array())) {
    if (auto path = PathOfFileUri(folder.at("uri").get<std::string>())) {
      index_->RemoveFolder(*path);
      std::erase(folders_, *path);
    }
  }
  for (const Json& folder : event.value("added", Json::array())) {
    if (auto path = PathOfFileUri(folder.at("uri").get<std::string>())) {
      folders_.push_back(*path);
      index_->AddFolder(*path, [&](const std::string& message) { LogProblem(message); });
    }
  }
}

namespace {

// A frame as the reader thread took it, its JSON parsed there.
struct Frame {
  FrameResult result = FrameResult::kEnd;
  Json message;  // discarded when the body was no JSON
};

class Inbox {
 public:
  void Put(Frame frame) {
    {
      std::lock_guard lock(mutex_);
      frames_.push_back(std::move(frame));
    }
    ready_.notify_one();
  }
  // Everything that came, waiting for something when nothing did.
  void TakeAll(std::deque<Frame>& into, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) ready_.wait(lock, [&] { return !frames_.empty(); });
    while (!frames_.empty()) {
      into.push_back(std::move(frames_.front()));
      frames_.pop_front();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Frame> frames_;
};

bool IsCancel(const Frame& frame) {
  return frame.result == FrameResult::kMessage && frame.message.is_object() &&
         frame.message.value("method", Json()) == "$/cancelRequest";
}

}  // namespace

int RunLanguageServer(std::istream& in, std::ostream& out) {
  LanguageServer server([&](const Json& message) {
    WriteFrame(out, message.dump(-1, ' ', false, Json::error_handler_t::replace));
  });
  // Reading in flushes the stream tied to it (standard output, for standard input): from the
  // reader thread that would race with the loop's writing.
  in.tie(nullptr);
  auto inbox = std::make_shared<Inbox>();
  // The reader may still wait on input when the server exits: it owns what it uses.
  std::thread([inbox, &in] {
    std::string body;
    while (true) {
      Frame frame;
      frame.result = ReadFrame(in, body);
      if (frame.result == FrameResult::kMessage) {
        frame.message = Json::parse(body, nullptr, false);
      }
      const bool end = frame.result == FrameResult::kEnd;
      inbox->Put(std::move(frame));
      if (end) return;
    }
  }).detach();

  std::deque<Frame> pending;
  std::set<std::string> cancelled;  // the ids, as JSON text, of requests not to run
  while (!server.exited()) {
    const std::size_t before = pending.size();
    inbox->TakeAll(pending, pending.empty());
    for (std::size_t i = before; i < pending.size(); ++i) {
      if (!IsCancel(pending[i])) continue;
      const Json params = pending[i].message.value("params", Json::object());
      if (params.contains("id")) cancelled.insert(params["id"].dump());
    }
    Frame frame = std::move(pending.front());
    pending.pop_front();
    switch (frame.result) {
      case FrameResult::kEnd:
        return server.exit_code();
      case FrameResult::kBadHeader:
        server.HandleBody("");
        continue;
      case FrameResult::kMessage:
        break;
    }
    if (frame.message.is_discarded()) {
      server.HandleBody("");
      continue;
    }
    if (frame.message.is_object() && frame.message.contains("id") &&
        frame.message.contains("method")) {
      const auto found = cancelled.find(frame.message["id"].dump());
      if (found != cancelled.end()) {
        cancelled.erase(found);
        server.Cancel(frame.message["id"]);
        continue;
      }
    }
    server.Handle(frame.message);
  }
  return server.exit_code();
}

}  // namespace trevlin::lsp
