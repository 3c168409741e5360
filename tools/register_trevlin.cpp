// The add-in's registration record and string table, handed to the simulated editor.
#include "tools/register_trevlin.h"

#include "commands/string_table.h"
#include "host/registration.h"
#include "sim/backend/sim_backend.h"

namespace trevlin::tools {

Ref<addin::TrevlinServer> RegisterTrevlin(sim::Editor& editor) {
  auto server = MakeRef<addin::TrevlinServer>(editor.SystemRef());
  sim::AddinInfo info;
  info.friendlyName = host::kAddinRecord.friendlyName;
  info.description = host::kAddinRecord.description;
  info.loadBehavior = host::kAddinRecord.loadBehavior;
  for (const commands::StringResource& resource : commands::kStringTable) {
    info.strings.emplace(resource.id, std::string(resource.text));
  }
  editor.RegisterAddin(host::kAddinRecord.progId, server, std::move(info));
  return server;
}

scenario::BackendFactory SimulatedTrevlin() {
  return sim::SimBackendFactory(RegisterTrevlin);
}

}  // namespace trevlin::tools
