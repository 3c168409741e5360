// Test helpers for the simulated editor: an editor whose whole state is printed when a test
// fails, the error a call raises, and a fake add-in that records what the editor tells it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "runtime/error.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

class EditorTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cout << "Editor state:\n" << editor.dump();
  }

  Editor editor;
  Ref<host::VBE> vbe = editor.VBE();
};

// The number of the error that call raises; 0 when it returns.
template <class Call>
int32_t RaisedNumber(Call&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.error().number;
  }
  return 0;
}

// A tool-window document that writes the events of its site into the add-in's log.
class FakeDocument : public Object {
 public:
  Ref<host::DocumentSite> site;
};

// What the editor told the fake add-in, one entry a notification or document event.
using Log = std::vector<std::string>;

class FakeConnection : public host::AddinConnection {
 public:
  explicit FakeConnection(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  void OnConnection(const Ref<host::VBE>& application, int32_t connectMode,
                    const Ref<host::AddIn>& addInInst) override {
    log_->push_back("OnConnection " + std::to_string(connectMode) + " " + addInInst->ProgId());
    vbe = application;
    addIn = addInInst;
    if (onConnection) onConnection();
  }
  void OnDisconnection(int32_t removeMode) override {
    log_->push_back("OnDisconnection " + std::to_string(removeMode));
  }
  void OnAddInsUpdate() override { log_->push_back("OnAddInsUpdate"); }
  void OnStartupComplete() override { log_->push_back("OnStartupComplete"); }
  void OnBeginShutdown() override { log_->push_back("OnBeginShutdown"); }

  Ref<host::VBE> vbe;
  Ref<host::AddIn> addIn;
  std::function<void()> onConnection;

 private:
  std::shared_ptr<Log> log_;
};

// Makes "Fake.Connect" connections and documents of documentProgId; anything else raises 429.
class FakeServer : public host::AddinServer {
 public:
  static constexpr std::string_view kConnect = "Fake.Connect";
  static constexpr std::string_view kDocument = "Fake.Document";

  Ref<host::AddinConnection> CreateConnection(std::string_view progId) override {
    if (progId != kConnect) Raise(err::kCannotCreateObject);
    connection = MakeRef<FakeConnection>(log);
    if (onConnection) connection->onConnection = onConnection;
    return connection;
  }

  Ref<Object> CreateDocument(std::string_view progId,
                             const Ref<host::DocumentSite>& site) override {
    if (progId != documentProgId) Raise(err::kCannotCreateObject);
    auto document = MakeRef<FakeDocument>();
    document->site = site;
    const std::shared_ptr<Log> events = log;
    host::DocumentEvents handlers;
    handlers.Initialize = [events] { events->push_back("Initialize"); };
    handlers.Show = [events] { events->push_back("Show"); };
    handlers.Hide = [events] { events->push_back("Hide"); };
    site->SetEvents(std::move(handlers));
    log->push_back("CreateDocument");
    return document;
  }

  std::string documentProgId{kDocument};
  std::shared_ptr<Log> log = std::make_shared<Log>();
  Ref<FakeConnection> connection;
  // Runs inside the next connection's OnConnection.
  std::function<void()> onConnection;
};

}  // namespace trevlin::sim
