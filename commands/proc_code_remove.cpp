// Removing the code of one procedure, or of the declarations section, after asking.
#include "addin/error_handling.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"

namespace trevlin::tree {

using addin::Try;

namespace {

std::string RemoveAll(std::string text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
  return text;
}

}  // namespace

// Silent continue: nothing is shown but the question; the range is what the module reports.
void docTrevlin::ProcCodeRemove(const Ref<host::Node>& rNode) {
  std::string text;
  Try([&] { text = rNode->Text(); });
  int32_t answer = host::vbCancel;
  if (!Try([&] {
        answer = g_->system->MsgBox("Remove the code of \"" + text + "\"?",
                                    host::vbOKCancel | host::vbQuestion, "");
      })) {
    return;
  }
  if (answer == host::vbCancel) return;

  Ref<host::CodeModule> module;
  Try([&] { module = VBComponentGet(rNode->Key())->CodeModule(); });
  int32_t lines = 0;
  if (!Try([&] { lines = module->CountOfLines(); }) || lines == 0) return;

  int32_t start = 0;
  int32_t count = 0;
  if (Like(text, kDeclaration)) {
    start = 1;
    Try([&] { count = module->CountOfDeclarationLines(); });
  } else {
    std::string name = text;
    int32_t kind = host::vbext_pk_Proc;
    if (Like(text, "*(Property Get)")) {
      name = RemoveAll(text, kSuffixGet);
      kind = host::vbext_pk_Get;
    } else if (Like(text, "*(Property Set)")) {
      name = RemoveAll(text, kSuffixSet);
      kind = host::vbext_pk_Set;
    } else if (Like(text, "*(Property Let)")) {
      name = RemoveAll(text, kSuffixLet);
      kind = host::vbext_pk_Let;
    }
    Try([&] { start = module->ProcStartLine(name, kind); });
    Try([&] { count = module->ProcCountLines(name, kind); });
  }
  if (count > 0 && start > 0) {
    Try([&] { module->DeleteLines(start, count); });
    Try([&] { tvProject_Expand(rNode->Parent()); });
  }
}

}  // namespace trevlin::tree
