// Tests of the add-ins' lifecycle in the simulated editor: connection at start by load
// behaviour, the add-in manager's connect and disconnect, shutdown, and failures caught.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/sim/editor_fixture.h"

namespace trevlin::sim {
namespace {

class AddinsTest : public EditorTest {
 protected:
  // A registered add-in whose notifications go to its server's log.
  Ref<FakeServer> Register(std::string_view progId, int32_t loadBehavior) {
    auto server = MakeRef<FakeServer>();
    AddinInfo info;
    info.friendlyName = "Fake";
    info.loadBehavior = loadBehavior;
    editor.RegisterAddin(progId, server, std::move(info));
    return server;
  }
};

TEST_F(AddinsTest, StartConnectsTheAddinsWithBitOneOfTheirLoadBehaviour) {
  const Ref<FakeServer> startup = Register(FakeServer::kConnect, 3);
  const Ref<FakeServer> manual = Register("Manual.Connect", 0);
  editor.Start();
  EXPECT_EQ(*startup->log, (Log{"OnConnection 1 Fake.Connect", "OnStartupComplete"}));
  EXPECT_TRUE(manual->log->empty());
  EXPECT_TRUE(editor.IsConnected(FakeServer::kConnect));
  EXPECT_FALSE(editor.IsConnected("Manual.Connect"));
  EXPECT_EQ(editor.AddinProgIds(), (std::vector<std::string>{"Fake.Connect", "Manual.Connect"}));
  // The connection gets the editor's root object.
  EXPECT_TRUE(SameObject(startup->connection->vbe, vbe));
  EXPECT_TRUE(SameObject(startup->connection->addIn, editor.AddIn(FakeServer::kConnect)));
}

TEST_F(AddinsTest, TheAddinManagerConnectsAndDisconnects) {
  const Ref<FakeServer> server = Register(FakeServer::kConnect, 2);
  editor.Start();
  EXPECT_FALSE(editor.IsConnected(FakeServer::kConnect));
  EXPECT_TRUE(editor.Connect(FakeServer::kConnect));
  EXPECT_TRUE(editor.Connect(FakeServer::kConnect));  // connected already: nothing more
  editor.Disconnect(FakeServer::kConnect);
  editor.Disconnect(FakeServer::kConnect);
  EXPECT_EQ(*server->log, (Log{"OnConnection 0 Fake.Connect", "OnDisconnection 1"}));
  EXPECT_FALSE(editor.IsConnected(FakeServer::kConnect));
  EXPECT_EQ(RaisedNumber([&] { editor.Connect("Not.Registered"); }), 429);
}

TEST_F(AddinsTest, ShutdownTellsEveryConnectedAddinInOrder) {
  const Ref<FakeServer> server = Register(FakeServer::kConnect, 1);
  editor.Start();
  editor.Shutdown();
  EXPECT_EQ(*server->log, (Log{"OnConnection 1 Fake.Connect", "OnStartupComplete",
                               "OnBeginShutdown", "OnDisconnection 0"}));
}

TEST(AddinsLifetimeTest, DestroyingTheEditorShutsTheAddinsDown) {
  const Ref<FakeServer> server = MakeRef<FakeServer>();
  {
    Editor editor;
    AddinInfo info;
    info.loadBehavior = 3;
    editor.RegisterAddin(FakeServer::kConnect, server, info);
    editor.Start();
  }
  EXPECT_EQ(server->log->back(), "OnDisconnection 0");
}

TEST_F(AddinsTest, AFailingConnectionIsRecordedAndLeavesTheAddinUnloaded) {
  const Ref<FakeServer> server = Register(FakeServer::kConnect, 3);
  server->onConnection = [] { throw std::runtime_error("broken"); };
  editor.Start();
  EXPECT_FALSE(editor.IsConnected(FakeServer::kConnect));
  ASSERT_EQ(editor.Failures().size(), 1u);
  EXPECT_EQ(editor.Failures()[0].where, "OnConnection of Fake.Connect");
  EXPECT_EQ(editor.Failures()[0].error.description, "broken");
  EXPECT_EQ(*server->log, (Log{"OnConnection 1 Fake.Connect"}));

  // A class the server cannot make fails the same way.
  Register("Unknown.Class", 3);
  EXPECT_FALSE(editor.Connect("Unknown.Class"));
  EXPECT_EQ(editor.Failures().back().error.number, 429);
}

TEST_F(AddinsTest, RegisteringHandsTheStringTableToTheSystem) {
  AddinInfo info;
  info.strings = {{3001, "View O&bject"}};
  editor.RegisterAddin(FakeServer::kConnect, MakeRef<FakeServer>(), info);
  EXPECT_EQ(editor.system().LoadResString(3001), "View O&bject");
  EXPECT_EQ(RaisedNumber([&] { editor.RegisterAddin("fake.connect", MakeRef<FakeServer>(), {}); }),
            5);
}

TEST_F(AddinsTest, TheAddinCanBuildItsUiFromOnConnection) {
  const Ref<FakeServer> server = Register(FakeServer::kConnect, 3);
  Ref<host::Window> toolWindow;
  server->onConnection = [&] {
    const Ref<FakeConnection> connection = server->connection;
    connection->vbe->CommandBars()
        ->Item("Add-Ins")
        ->Controls()
        ->Add(host::msoControlButton)
        ->SetCaption("Qel Trevlin");
    Ref<Object> document;
    toolWindow = connection->vbe->Windows()->CreateToolWindow(
        connection->addIn, FakeServer::kDocument, "Qel Trevlin", "TrevlinTrevlin", document);
  };
  editor.Start();
  EXPECT_TRUE(editor.Failures().empty());
  EXPECT_FALSE(editor.Control("Add-Ins", {"Qel Trevlin"}).IsNothing());
  EXPECT_TRUE(SameObject(editor.ToolWindow("Qel Trevlin"), toolWindow));
}

}  // namespace
}  // namespace trevlin::sim
