// The server's requests over Office documents and its lifecycle, message by message.
#include "lsp/language_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lsp/uri.h"
#include "tests/fixtures/document_writer.h"

namespace trevlin::lsp {
namespace {

namespace fs = std::filesystem;

class LanguageServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("trevlin-lsp-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  Json Request(const std::string& method, Json params = Json::object()) {
    sent_.clear();
    server_.Handle({{"jsonrpc", "2.0"}, {"id", ++id_}, {"method", method}, {"params", params}});
    for (const Json& message : sent_) {
      if (message.value("id", Json()) == id_) return message;
    }
    ADD_FAILURE() << method << " was not answered";
    return {};
  }
  void Notify(const std::string& method, Json params = Json::object()) {
    sent_.clear();
    server_.Handle({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }
  void Initialize() {
    Request("initialize", {{"capabilities", Json::object()},
                           {"workspaceFolders", {{{"uri", FileUri(folder_)}, {"name", "w"}}}}});
    Notify("initialized");
  }

  fs::path folder_;
  std::vector<Json> sent_;
  LanguageServer server_{[this](const Json& message) { sent_.push_back(message); }};
  int id_ = 0;
};

TEST_F(LanguageServerTest, AnOfficeDocumentsModulesOpenReadOnlyByTheirTrevlinUris) {
  test::ProjectContents project;
  project.modules.push_back(test::Module(
      "modMain", 1,
      test::ModuleSource("modMain", "",
                         "Option Explicit\r\n\r\nSub Run()\r\n    Beep\r\nEnd Sub\r\n")));
  project.modules.push_back(test::Module(
      "ThisWorkbook", 100, test::ModuleSource("ThisWorkbook", "", "Sub Open1()\r\nEnd Sub\r\n")));
  const fs::path book = folder_ / "Book 1.xlsm";
  std::ofstream(book, std::ios::binary) << test::OpenXmlDocument(project);
  Initialize();

  const Json found = Request("workspace/symbol", {{"query", "run"}})["result"];
  ASSERT_EQ(found.size(), 1u);
  const std::string uri = found[0]["location"]["uri"];
  EXPECT_EQ(uri, ModuleUri(book, "modMain.bas"));
  EXPECT_EQ(uri.substr(0, 8), "trevlin:");
  EXPECT_NE(uri.find("Book%201.xlsm/modMain.bas"), std::string::npos) << uri;
  EXPECT_EQ(found[0]["containerName"], "modMain");
  const Json modules = Request("workspace/symbol", {{"query", "ThisWorkbook"}})["result"];
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_EQ(modules[0]["containerName"], "Book 1.xlsm");
  EXPECT_EQ(modules[0]["location"]["uri"], ModuleUri(book, "ThisWorkbook.cls"));

  // The module's text as the editor shows it, its line 1 the protocol's line 0.
  const Json text = Request(std::string(kModuleTextMethod), {{"uri", uri}});
  EXPECT_EQ(text["result"]["text"], "Option Explicit\r\n\r\nSub Run()\r\n    Beep\r\nEnd Sub\r\n");
  const Json symbols =
      Request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
  ASSERT_EQ(symbols.size(), 1u);
  const Json& run = symbols[0]["children"][1];
  EXPECT_EQ(run["name"], "Run");
  EXPECT_EQ(run["range"]["start"]["line"], 2);
  EXPECT_EQ(found[0]["location"]["range"]["start"]["line"], 2);

  const Json missing =
      Request(std::string(kModuleTextMethod), {{"uri", ModuleUri(book, "Nothing.bas")}});
  EXPECT_EQ(missing["error"]["code"], rpc::kRequestFailed);
}

TEST_F(LanguageServerTest, TheLifecycleIsKeptMessageByMessage) {
  EXPECT_EQ(Request("workspace/symbol")["error"]["code"], rpc::kServerNotInitialized);
  Notify("textDocument/didOpen");  // before initialize: let go, never answered
  EXPECT_TRUE(sent_.empty());
  Initialize();
  EXPECT_EQ(Request("initialize")["error"]["code"], rpc::kInvalidRequest);
  EXPECT_EQ(Request("textDocument/documentSymbol", {{"nothing", 1}})["error"]["code"],
            rpc::kInvalidParams);
  Notify("$/setTrace", {{"value", "off"}});
  Notify("trevlin/unknownNotification");
  server_.Handle({{"jsonrpc", "2.0"}, {"id", "trevlin-1"}, {"result", nullptr}});
  EXPECT_TRUE(sent_.empty()) << sent_.front().dump();
  EXPECT_TRUE(Request("shutdown")["result"].is_null());
  EXPECT_EQ(Request("workspace/symbol")["error"]["code"], rpc::kInvalidRequest);
  EXPECT_FALSE(server_.exited());
  Notify("exit");
  EXPECT_TRUE(server_.exited());
  EXPECT_EQ(server_.exit_code(), 0);
}

TEST_F(LanguageServerTest, EditsCountInUtf16ByDefault) {
  const fs::path file = folder_ / "M.bas";
  // U+1F600 takes two UTF-16 units, and four bytes.
  const std::string text =
      "Attribute VB_Name = \"M\"\nConst A = \"\xF0\x9F\x98\x80\": Const B = 1\n";
  std::ofstream(file, std::ios::binary) << text;
  Initialize();
  const std::string uri = FileUri(file);
  Notify("textDocument/didOpen",
         {{"textDocument", {{"uri", uri}, {"languageId", "vba"}, {"version", 1}, {"text", text}}}});
  // B is at UTF-16 column 22 (byte 24): rename it to Beta.
  Notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                    {"contentChanges",
                                     {{{"range",
                                        {{"start", {{"line", 1}, {"character", 22}}},
                                         {"end", {{"line", 1}, {"character", 23}}}}},
                                       {"text", "Beta"}}}}});
  const Json symbols =
      Request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
  const Json& members = symbols[0]["children"][0]["children"];
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1]["name"], "Beta");
  EXPECT_EQ(members[1]["selectionRange"]["end"]["character"], 26);
}

}  // namespace
}  // namespace trevlin::lsp
