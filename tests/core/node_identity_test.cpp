// Node identities made into keys and read back, for every kind of node, with project keys whose
// file name holds the key separator.
#include <gtest/gtest.h>

#include <string>

#include "host/code_module.h"
#include "tree/node_identity.h"

namespace trevlin::tree {
namespace {

struct IdentityCase {
  std::string name;
  NodeIdentity identity;
  std::string key;
};

void PrintTo(const IdentityCase& c, std::ostream* os) {
  *os << c.name;
}

class NodeIdentityTest : public ::testing::TestWithParam<IdentityCase> {};

constexpr std::string_view kPlain = "Budget(C:\\B.xlsm)";
constexpr std::string_view kDotted = "Budget(C:\\x..y\\a).b..c.xlsm)";

TEST_P(NodeIdentityTest, MakesItsKeyAndReadsItBack) {
  const IdentityCase& c = GetParam();
  EXPECT_EQ(c.identity.Key(), c.key);
  if (c.identity.kind == NodeKind::kComponent) {
    EXPECT_EQ(NodeIdentity::ComponentKeyOf(c.identity.project, c.identity.component), c.key);
  }
  if (c.identity.kind == NodeKind::kProcedure) {
    // As the tracking tick makes it: the declarations' name is empty there.
    const std::string name = c.identity.IsDeclarations() ? "" : c.identity.procedure;
    EXPECT_EQ(
        NodeIdentity::ProcedureKeyOf(c.identity.ComponentKey(), name, c.identity.procedureKind),
        c.key);
  }
  const NodeIdentity read = NodeIdentity::OfKey(c.key);
  // A folder's key reads back as a component of that name: the key alone cannot tell them
  // apart, and a folder's text names no component.
  const NodeKind expected =
      c.identity.kind == NodeKind::kFolder ? NodeKind::kComponent : c.identity.kind;
  EXPECT_EQ(read.kind, expected);
  EXPECT_EQ(read.project, c.identity.project);
  EXPECT_EQ(read.component,
            c.identity.kind == NodeKind::kFolder ? c.identity.folder : c.identity.component);
  EXPECT_EQ(read.procedure, c.identity.procedure);
  EXPECT_EQ(read.procedureKind, c.identity.procedureKind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NodeIdentityTest,
    ::testing::Values(
        IdentityCase{"Project", NodeIdentity::Project(kPlain), std::string(kPlain)},
        IdentityCase{"Folder", NodeIdentity::Folder(kPlain, "Modules"),
                     std::string(kPlain) + "..Modules"},
        IdentityCase{"Component", NodeIdentity::Component(kPlain, "modReport"),
                     std::string(kPlain) + "..modReport"},
        IdentityCase{"Placeholder", NodeIdentity::Placeholder(kPlain, "modReport"),
                     std::string(kPlain) + "..modReport.(Declaration)"},
        IdentityCase{"Declarations", NodeIdentity::Procedure(kPlain, "modReport", "", 0),
                     std::string(kPlain) + "..modReport..(Declaration)"},
        IdentityCase{"Sub", NodeIdentity::Procedure(kPlain, "modReport", "AddExpense", 0),
                     std::string(kPlain) + "..modReport..AddExpense"},
        IdentityCase{"PropertyGet",
                     NodeIdentity::Procedure(kPlain, "modReport", "Title", host::vbext_pk_Get),
                     std::string(kPlain) + "..modReport..Title (Property Get)"},
        IdentityCase{"DottedProject", NodeIdentity::Project(kDotted), std::string(kDotted)},
        IdentityCase{"DottedComponent", NodeIdentity::Component(kDotted, "modReport"),
                     std::string(kDotted) + "..modReport"},
        IdentityCase{"DottedPlaceholder", NodeIdentity::Placeholder(kDotted, "modReport"),
                     std::string(kDotted) + "..modReport.(Declaration)"},
        IdentityCase{"DottedPropertyLet",
                     NodeIdentity::Procedure(kDotted, "modReport", "Title", host::vbext_pk_Let),
                     std::string(kDotted) + "..modReport..Title (Property Let)"}),
    [](const auto& tp) { return tp.param.name; });

}  // namespace
}  // namespace trevlin::tree
