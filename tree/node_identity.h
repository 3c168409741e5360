// What a node of the tree stands for, typed: its kind and the project, folder, component and
// procedure it names. The one place that makes the node keys and procedure texts the tree shows,
// and parses them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trevlin::tree {

enum class NodeKind { kProject, kFolder, kComponent, kProcedure, kPlaceholder };

// The kind a node's tag gives (Part of the node model): a placeholder has an empty tag.
NodeKind KindOfTag(std::string_view tag);

// The procedure text of a name and kind: the name, with the property suffix of kinds 1 to 3.
std::string ProcedureText(std::string_view name, int32_t kind);

// A project's key: its name, "(", its file name, ")". What the two hold is escaped where it could
// be taken for part of the key's frame: "%" as "%25", a "(" of the name as "%28" (so the first
// "(" ends the name whatever the file holds) and the first "." of two as "%2E" (so no project
// key holds ".."). An ordinary name and file are their own escape, and no two projects share a
// key, nor a project a key of a node below another.
std::string ProjectKey(std::string_view name, std::string_view file);

struct NodeIdentity {
  NodeKind kind = NodeKind::kProject;
  std::string project;        // the project key (ProjectKeyGet)
  std::string folder;         // a folder node's text
  std::string component;      // the component's name: of a component, procedure or placeholder node
  std::string procedure;      // a procedure node's name, "(Declaration)" for the declarations
  int32_t procedureKind = 0;  // vbext_pk_...

  static NodeIdentity Project(std::string_view projectKey);
  static NodeIdentity Folder(std::string_view projectKey, std::string_view folderText);
  static NodeIdentity Component(std::string_view projectKey, std::string_view name);
  static NodeIdentity Placeholder(std::string_view projectKey, std::string_view component);
  // The procedure of a name and kind; the declarations' empty name is "(Declaration)".
  static NodeIdentity Procedure(std::string_view projectKey, std::string_view component,
                                std::string_view name, int32_t kind);
  // The procedure that a procedure text names in the component.
  static NodeIdentity ProcedureOfText(std::string_view projectKey, std::string_view component,
                                      std::string_view text);

  // The keys of a component and of one of its procedures, made without an identity in between:
  // for the tracking tick, which makes them at every tick. The same as Key() of Component and
  // Procedure.
  static std::string ComponentKeyOf(std::string_view projectKey, std::string_view name);
  static std::string ProcedureKeyOf(std::string_view componentKey, std::string_view name,
                                    int32_t kind);
  // The same for a folder, and for a procedure by its text: for the full build and the listing,
  // which make one for every node.
  static std::string FolderKeyOf(std::string_view projectKey, std::string_view folderText);
  static std::string ProcedureKeyOfText(std::string_view componentKey, std::string_view text);

  // A node key read back. The elements after the project key (a folder text, a component name,
  // a procedure text) never hold "..", and the project key always ends with ")" and holds no
  // ".." (ProjectKey): the key is split from the right.
  static NodeIdentity OfKey(std::string_view key);

  // The project key, "..", the folder text or the component name; "..", the procedure text; a
  // placeholder joins "(Declaration)" to its component's key with a single ".".
  std::string Key() const;
  // The key of the component node of a component, procedure or placeholder.
  std::string ComponentKey() const;
  // The procedure text: the name, with the property suffix of its kind.
  std::string ProcedureText() const;
  bool IsDeclarations() const;
};

}  // namespace trevlin::tree
