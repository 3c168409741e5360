// The document's lifetime: the server finds it again by the host's object for its window, and
// once it is gone its controls' events reach nothing.
#include "addin/doc_trevlin.h"
#include "addin/trevlin_server.h"
#include "sim/controls/sim_document_site.h"
#include "sim/system/window_handles.h"
#include "tests/core/addin_fixture.h"

namespace trevlin::testing {
namespace {

class DocumentLifetimeTest : public AddinTest {
 protected:
  Ref<sim::SimDocumentSite> NewSite() {
    return MakeRef<sim::SimDocumentSite>(editor.faults(), editor.clock(), handles_);
  }

 private:
  sim::WindowHandles handles_;
};

TEST_F(DocumentLifetimeTest, TheServerFindsItsDocumentByTheObjectOfItsWindow) {
  const Ref<sim::SimDocumentSite> site = NewSite();
  const Ref<Object> made = server->CreateDocument(host::kDocumentProgId, site);

  EXPECT_EQ(server->DocumentFor(made).get(), made.get());
  EXPECT_TRUE(SameObject(made, site)) << "a document has the identity of its window's object";
  EXPECT_EQ(server->DocumentFor(site).get(), made.get()) << "the window's object finds it too";
  EXPECT_FALSE(server->DocumentFor(NewSite())) << "another window's object finds nothing";
  EXPECT_FALSE(server->DocumentFor(nullptr));
}

// An object of the host's own around the document (an extender): an identity of its own, and
// the site it names.
class Extender : public Object, public host::HostedDocument {
 public:
  explicit Extender(const void* site) : site_(site) {}
  const void* Identity() const override { return this; }
  const void* SiteIdentity() override { return site_; }

 private:
  const void* site_;
};

TEST_F(DocumentLifetimeTest, TheServerFindsItsDocumentByTheSiteAnExtenderNames) {
  const Ref<sim::SimDocumentSite> site = NewSite();
  const Ref<Object> made = server->CreateDocument(host::kDocumentProgId, site);
  const Ref<sim::SimDocumentSite> other = NewSite();

  EXPECT_EQ(server->DocumentFor(MakeRef<Extender>(site->Identity())).get(), made.get());
  EXPECT_FALSE(server->DocumentFor(MakeRef<Extender>(other->Identity())))
      << "an extender of another window's document finds nothing";
  EXPECT_FALSE(server->DocumentFor(MakeRef<Extender>(nullptr))) << "nor one that names no site";
}

TEST_F(DocumentLifetimeTest, AGoneDocumentHearsNothingFromItsControls) {
  const Ref<sim::SimDocumentSite> site = NewSite();
  Ref<Object> made = server->CreateDocument(host::kDocumentProgId, site);
  site->RaiseInitialize();
  site->timer()->SetInterval(100);
  const std::vector<std::string> boxesBefore = Boxes();  // no editor is connected to build a menu
  made = nullptr;

  EXPECT_FALSE(server->DocumentFor(site)) << "the server does not keep it alive";
  site->RaiseShow();
  site->Resize(2000, 3000);
  site->UserClick();
  site->tree_view()->UserClickEmpty();
  site->toolbar()->UserClickButton("View Code");
  Wait(1000);
  EXPECT_EQ(site->timer()->Interval(), 0) << "its timer was stopped";
  EXPECT_TRUE(editor.Failures().empty());
  EXPECT_EQ(Boxes(), boxesBefore);
}

}  // namespace
}  // namespace trevlin::testing
