// Removing the code of one procedure, or of the declarations section, after asking.
#include "commands/proc_code_remove.h"

#include <string>

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_identity.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"

namespace trevlin::commands {

using base::Try;

// Silent continue: nothing is shown but the question; the range is what the module reports.
void ProcCodeRemove(base::mGlobal& g, tree::ProcedureNodes& procedures,
                    const Ref<host::Node>& rNode) {
  std::string text;
  Try([&] { text = rNode->Text(); });
  int32_t answer = host::vbCancel;
  if (!Try([&] {
        answer = g.system->MsgBox("Remove the code of \"" + text + "\"?",
                                  host::vbOKCancel | host::vbQuestion, "");
      })) {
    return;
  }
  if (answer == host::vbCancel) return;

  Ref<host::CodeModule> module;
  Try([&] { module = tree::VBComponentGet(g.gVBE, rNode->Key())->CodeModule(); });
  int32_t lines = 0;
  if (!Try([&] { lines = module->CountOfLines(); }) || lines == 0) return;

  int32_t start = 0;
  int32_t count = 0;
  if (Like(text, tree::kDeclaration)) {
    start = 1;
    Try([&] { count = module->CountOfDeclarationLines(); });
  } else {
    const tree::NodeIdentity procedure = tree::NodeIdentity::ProcedureOfText({}, {}, text);
    Try([&] { start = module->ProcStartLine(procedure.procedure, procedure.procedureKind); });
    Try([&] { count = module->ProcCountLines(procedure.procedure, procedure.procedureKind); });
  }
  if (count > 0 && start > 0) {
    Try([&] { module->DeleteLines(start, count); });
    Try([&] { procedures.ListAfresh(rNode->Parent()); });
  }
}

}  // namespace trevlin::commands
