// Components, the component collection of a project, and component properties.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/fwd.h"
#include "host/variant.h"

namespace trevlin::host {

// vbext_ComponentType. VBA's own library defines 1, 2, 3, 11 and 100; the others are the
// numbers of the VB6 library, which the tree also classifies.
inline constexpr int32_t vbext_ct_StdModule = 1;
inline constexpr int32_t vbext_ct_ClassModule = 2;
inline constexpr int32_t vbext_ct_MSForm = 3;
inline constexpr int32_t vbext_ct_ResFile = 4;
inline constexpr int32_t vbext_ct_VBForm = 5;
inline constexpr int32_t vbext_ct_VBMDIForm = 6;
inline constexpr int32_t vbext_ct_PropPage = 7;
inline constexpr int32_t vbext_ct_UserControl = 8;
inline constexpr int32_t vbext_ct_DocObject = 9;
inline constexpr int32_t vbext_ct_RelatedDocument = 10;
inline constexpr int32_t vbext_ct_ActiveXDesigner = 11;
inline constexpr int32_t vbext_ct_Document = 100;

// A project's components, in the editor's order.
class VBComponents : public Object {
 public:
  virtual int32_t Count() = 0;
  // By 1-based index; out of range raises 9.
  virtual Ref<VBComponent> Item(int32_t index) = 0;
  // By name, without regard to case; a name not there raises 9.
  virtual Ref<VBComponent> Item(std::string_view name) = 0;
  // For Each over the components: one snapshot of the collection, in order.
  virtual std::vector<Ref<VBComponent>> Items() = 0;
  // The project that holds the collection.
  virtual Ref<VBProject> Parent() = 0;
  // Imports a component file and returns the new component; a file it cannot read raises.
  virtual Ref<VBComponent> Import(std::string_view fileName) = 0;
};

class VBComponent : public Object {
 public:
  virtual std::string Name() = 0;
  virtual int32_t Type() = 0;
  // Nothing for a component without code (a resource file, for example).
  virtual Ref<host::CodeModule> CodeModule() = 0;
  // The collection that holds the component; its Parent is the project.
  virtual Ref<VBComponents> Collection() = 0;
  virtual Ref<host::Properties> Properties() = 0;
  // The designer object; nothing for standard and class modules.
  virtual Ref<Object> Designer() = 0;
  // Opens the designer and returns its window; raises for a component without a designer.
  virtual Ref<Window> DesignerWindow() = 0;
  // Writes the component file(s) to fileName; raises when it cannot.
  virtual void Export(std::string_view fileName) = 0;
};

class Properties : public Object {
 public:
  // By name; a name not there raises 9.
  virtual Ref<Property> Item(std::string_view name) = 0;
};

class Property : public Object {
 public:
  virtual std::string Name() = 0;
  virtual Variant Value() = 0;
};

}  // namespace trevlin::host
