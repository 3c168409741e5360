// The two walks over a module that give its procedure list.
#include "tree/procedure_list.h"

#include <algorithm>

#include "base/error_handling.h"
#include "tree/node_identity.h"
#include "tree/node_model.h"

namespace trevlin::tree {

namespace {

// One walk; next(line, name, kind) gives the line to ask about after line.
template <class Next>
Collection<std::string> Walk(const Ref<host::CodeModule>& module, bool* complete, Next next) {
  Collection<std::string> procedures;
  const bool walked = base::SilentLeave([&] {
    const int32_t lines = module->CountOfLines();
    std::string previousName;
    int32_t previousKind = 0;
    for (int32_t line = 1; line <= lines;) {
      int32_t kind = 0;
      std::string name = module->ProcOfLine(line, kind);
      if (name.empty()) name = kDeclaration;
      if (name != previousName || kind != previousKind) {
        // A name and kind defined again further down (in the other branch of an #If) keep
        // their first place; the walk goes on past the repeat.
        std::string text = ProcedureText(name, kind);
        if (!procedures.Contains(text)) procedures.Add(text, text);
        previousName = name;
        previousKind = kind;
      }
      line = std::max(line + 1, next(line, name, kind));
    }
  });
  if (complete != nullptr) *complete = walked;
  return procedures;
}

}  // namespace

Collection<std::string> ProcedureListByLine(const Ref<host::CodeModule>& module, bool* complete) {
  return Walk(module, complete, [](int32_t line, const std::string&, int32_t) { return line + 1; });
}

Collection<std::string> ProcedureListByStep(const Ref<host::CodeModule>& module, bool* complete) {
  return Walk(module, complete, [&](int32_t line, const std::string& name, int32_t kind) {
    int32_t after = line + 1;
    base::Try([&] {
      if (name == kDeclaration) {
        after = module->CountOfDeclarationLines() + 1;
      } else {
        after = module->ProcStartLine(name, kind) + module->ProcCountLines(name, kind);
      }
    });
    return after;
  });
}

}  // namespace trevlin::tree
