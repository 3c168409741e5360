// A second simulated editor opened on a copy of another's state: the same projects in the same
// order, with the same names, files, hosts, protection and components with their code, and the
// same project active. A fresh start of the copy is what a full build of that state shows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sim/editor/code_module.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"

namespace trevlin::testing {

inline void CopyEditorState(const sim::Editor& from, sim::Editor& to) {
  Ref<sim::SimProject> active;
  for (const std::shared_ptr<sim::SimProject>& project : from.model().projects()) {
    Ref<sim::SimProject> copy =
        to.NewProject(project->name(), project->fileName(), project->host(), project->locked());
    if (project.get() == from.model().activeProject()) active = copy;
    for (const std::shared_ptr<sim::SimComponent>& component : project->components().list()) {
      std::string code;
      if (const sim::SimCodeModule* module = component->codeModule()) {
        for (std::string_view line : module->lines()) code += std::string(line) + "\n";
      }
      to.AddComponent(copy, component->type(), component->name(), code);
    }
  }
  if (active) to.SelectProject(active);
}

}  // namespace trevlin::testing
