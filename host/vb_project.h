// Projects, the project collection and a project's references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/fwd.h"

namespace trevlin::host {

inline constexpr int32_t vbext_pp_none = 0;
inline constexpr int32_t vbext_pp_locked = 1;

// The editor's open projects. Enumeration yields them in the editor's order.
class VBProjects : public Object {
 public:
  virtual int32_t Count() = 0;
  // By 1-based index; out of range raises 9.
  virtual Ref<VBProject> Item(int32_t index) = 0;
  // For Each over the projects: one snapshot of the collection, in order.
  virtual std::vector<Ref<VBProject>> Items() = 0;
};

class VBProject : public Object {
 public:
  virtual std::string Name() = 0;
  // The absolute path of the project's file; empty, or raising (76), for a never-saved document.
  virtual std::string FileName() = 0;
  // vbext_pp_locked (1) when the project is locked for viewing.
  virtual int32_t Protection() = 0;
  // The components; reading them raises for a locked project.
  virtual Ref<host::VBComponents> VBComponents() = 0;
  // References(2).Name is the host's library name ("Excel", "Word", "Access", ...).
  virtual Ref<host::References> References() = 0;
};

class References : public Object {
 public:
  virtual int32_t Count() = 0;
  // By 1-based index; out of range raises 9.
  virtual Ref<Reference> Item(int32_t index) = 0;
};

class Reference : public Object {
 public:
  virtual std::string Name() = 0;
};

}  // namespace trevlin::host
