// Walking the tool window's tree for the outline: order, depth, filter, and the model's facts
// about each node.
#include "tools/outline.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "runtime/text.h"
#include "sim/editor/code_module.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/project.h"
#include "tree/node_identity.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"
#include "vba/code/procedure_index.h"
#include "vba/files/component_name.h"

namespace trevlin::tools {

namespace {

// Held, not borrowed: the add-in's Expand handler may take a node out of the tree under the walk.
using NodeList = std::vector<std::shared_ptr<const sim::SimNode>>;

std::optional<OutlineLevel> LevelOf(const sim::SimNode& node) {
  const std::string& tag = node.tag();
  if (tag == tree::kTagProject) return OutlineLevel::kProject;
  if (tag == tree::kTagFolder) return OutlineLevel::kFolder;
  if (tag == tree::kTagComponent) return OutlineLevel::kComponent;
  if (tag == tree::kTagProcedure) return OutlineLevel::kProcedure;
  return std::nullopt;  // the placeholder of a component not listed
}

// A component's procedures by the text of their nodes: the first of each name and kind, as the
// add-in lists them. Most modules hold a few procedures: a sorted list is searched.
class ProcedureTexts {
 public:
  explicit ProcedureTexts(const sim::SimComponent* component) {
    if (component == nullptr || component->codeModule() == nullptr) return;
    module_ = component->codeModule();
    const std::vector<vba::Procedure>& procedures = module_->index().Procedures();
    byText_.reserve(procedures.size());
    for (const vba::Procedure& procedure : procedures) {
      byText_.push_back({tree::ProcedureText(procedure.name, procedure.kind), &procedure});
    }
    // Stable: of a text defined twice, the first definition comes first.
    std::stable_sort(byText_.begin(), byText_.end(), [](const Text& a, const Text& b) {
      return CompareIgnoreCase(a.text, b.text) < 0;
    });
  }

  // Fills the procedure's fields of the entry; false for a text the module does not have.
  bool Describe(const sim::SimComponent& component, OutlineEntry& entry) const {
    if (module_ == nullptr) return false;
    if (entry.text == tree::kDeclaration) {
      // Lines outside any procedure that hold no declaration (a module of blank lines): no
      // declarations section, as the editor counts none.
      if (module_->index().CountOfDeclarationLines() == 0) return false;
      entry.name = tree::kDeclaration;
      entry.kind = "Declarations";
      entry.first = component.FileLine(1);
      entry.last = component.FileLine(module_->index().CountOfDeclarationLines());
      return true;
    }
    const auto found = std::lower_bound(
        byText_.begin(), byText_.end(), entry.text,
        [](const Text& a, std::string_view text) { return CompareIgnoreCase(a.text, text) < 0; });
    if (found == byText_.end() || !EqualsIgnoreCase(found->text, entry.text)) return false;
    const vba::Procedure& procedure = *found->procedure;
    entry.name = procedure.name;
    entry.kind = vba::KindText(procedure);
    entry.scope = vba::ScopeText(procedure.scope);
    entry.first = component.FileLine(procedure.body_line);
    entry.last = component.FileLine(procedure.end_line);
    return true;
  }

 private:
  struct Text {
    std::string text;
    const vba::Procedure* procedure;
  };
  const sim::SimCodeModule* module_ = nullptr;
  std::vector<Text> byText_;
};

class Walker {
 public:
  Walker(sim::SimTreeView& tree, const std::vector<OpenedFolder>& projects,
         const OutlineSettings& settings, OutlineWriter& writer,
         const std::function<void()>& onComponent)
      : tree_(tree),
        projects_(projects),
        settings_(settings),
        writer_(writer),
        onComponent_(onComponent) {
    if (settings.filter) pattern_ = FoldCase(*settings.filter);
    for (size_t i = 0; i < projects.size(); ++i) {
      byKey_.emplace(tree::ProjectKeyGet(projects[i].project), i);
    }
  }

  size_t Run() {
    for (const auto& node : ProjectNodes()) {
      if (node->attached()) Visit(*node);
    }
    writer_.Finish();
    return matches_;
  }

 private:
  // A node being written, and whether it has been handed to the writer yet (with a filter, a
  // node waits until something below it matches).
  struct Open {
    OutlineEntry entry;
    bool written = false;
  };

  NodeList ProjectNodes() const {
    NodeList nodes;
    for (const auto& root : tree_.roots()) nodes.push_back(root);
    if (settings_.order == TreeOrder::kSource) {
      SortBy(nodes, [&](const sim::SimNode& node) {
        const auto found = byKey_.find(node.key());
        return found == byKey_.end() ? SIZE_MAX : found->second;
      });
    }
    return nodes;
  }

  template <class Rank>
  static void SortBy(NodeList& nodes, Rank rank) {
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
  }

  // Returns whether the node, or something below it, was written. A node that its expansion took
  // out of the tree is left out, with what is below it.
  bool Visit(const sim::SimNode& node) {
    const std::optional<OutlineLevel> level = LevelOf(node);
    if (!level) return false;
    OutlineEntry entry;
    entry.level = *level;
    entry.text = node.text();
    entry.selected = node.selected();
    if (!Describe(node, entry)) return false;

    const bool descend = static_cast<int>(*level) < settings_.depth;
    if (descend) Expand(node, *level);
    if (!node.attached()) return false;
    NodeList children = Children(node, entry);
    const bool matched = !pattern_ || Like(FoldCase(Name(entry)), *pattern_);
    if (matched) ++matches_;
    // As the tool window draws it: a component not listed still has its placeholder.
    entry.mark = node.children().empty() || (descend && children.empty()) ? OutlineMark::kNone
                 : descend && !pattern_                                   ? OutlineMark::kOpen
                                                                          : OutlineMark::kClosed;
    open_.push_back({entry, false});
    if (!pattern_) WriteOpen();
    bool below = false;
    if (descend) {
      for (const auto& child : children) {
        if (child->attached()) below = Visit(*child) || below;
      }
    }
    if (matched && !open_.back().written) WriteOpen();
    const bool written = open_.back().written;
    if (written) writer_.Close(*level);
    open_.pop_back();
    if (*level == OutlineLevel::kComponent) Forget(node);
    return written || below;
  }

  // Hands the writer every entry still waiting, from the outermost; the entries above the
  // innermost have something written below them, so they are open.
  void WriteOpen() {
    for (size_t i = 0; i < open_.size(); ++i) {
      if (open_[i].written) continue;
      if (i + 1 < open_.size() && open_[i].entry.mark == OutlineMark::kClosed) {
        open_[i].entry.mark = OutlineMark::kOpen;
      }
      writer_.Open(open_[i].entry);
      open_[i].written = true;
    }
  }

  std::string_view Name(const OutlineEntry& entry) const {
    switch (entry.level) {
      case OutlineLevel::kProject:
        return entry.project->name();
      case OutlineLevel::kComponent:
        return entry.component->name();
      case OutlineLevel::kProcedure:
        return entry.name;
      case OutlineLevel::kFolder:
        break;
    }
    return entry.text;
  }

  // The model's facts; false for a node the model has nothing for (left out).
  bool Describe(const sim::SimNode& node, OutlineEntry& entry) {
    switch (entry.level) {
      case OutlineLevel::kProject: {
        const auto found = byKey_.find(node.key());
        if (found == byKey_.end()) return false;
        project_ = &projects_[found->second];
        entry.project = &*project_->project;
        entry.folder = project_->folder;
        ranks_.clear();
        return true;
      }
      case OutlineLevel::kFolder:
        return true;
      case OutlineLevel::kComponent: {
        if (project_ == nullptr) return false;
        component_ = project_->project->components().Find(node.text());
        if (component_ == nullptr) return false;
        entry.component = component_;
        const sim::SimNode* parent = node.parent();
        if (parent != nullptr && parent->tag() == tree::kTagFolder) {
          entry.explorerFolder = parent->text();
        }
        procedures_.reset();
        return true;
      }
      case OutlineLevel::kProcedure:
        return component_ != nullptr && Procedures().Describe(*component_, entry);
    }
    return false;
  }

  // The user opens the node, from the top down as the user would; a component's Expand makes the
  // add-in list its procedures.
  void Expand(const sim::SimNode& node, OutlineLevel level) {
    if (!node.expanded() && !node.children().empty()) tree_.UserExpand(node.key());
    if (level == OutlineLevel::kComponent && onComponent_) onComponent_();
  }

  const ProcedureTexts& Procedures() {
    if (!procedures_) procedures_.emplace(component_);
    return *procedures_;
  }

  // The place of each component in its project's list, made once a project.
  size_t Rank(const sim::SimNode& node) {
    if (ranks_.empty()) {
      const auto& list = project_->project->components().list();
      for (size_t i = 0; i < list.size(); ++i) ranks_.emplace(list[i]->name(), i);
    }
    const auto found = ranks_.find(node.text());
    return found == ranks_.end() ? SIZE_MAX : found->second;
  }

  NodeList Children(const sim::SimNode& node, const OutlineEntry& entry) {
    NodeList children;
    for (const auto& child : node.children()) {
      if (LevelOf(*child)) children.push_back(child);
    }
    if (entry.level == OutlineLevel::kComponent) {
      // A declarations section without declaration lines is not shown.
      std::erase_if(children, [&](const auto& child) {
        OutlineEntry procedure;
        procedure.text = child->text();
        return !Procedures().Describe(*component_, procedure);
      });
    }
    if (settings_.order == TreeOrder::kTree) return children;
    if (entry.level == OutlineLevel::kFolder || entry.level == OutlineLevel::kProject) {
      // Components in the order of the project's files.
      SortBy(children, [&](const sim::SimNode& child) { return Rank(child); });
    } else if (entry.level == OutlineLevel::kComponent) {
      SortBy(children, [&](const sim::SimNode& child) {
        OutlineEntry procedure;
        procedure.text = child.text();
        return Procedures().Describe(*component_, procedure) ? procedure.first : SIZE_MAX;
      });
    }
    return children;
  }

  // Its procedures are written: their nodes go, so the tree holds one component's at a time.
  void Forget(const sim::SimNode& node) {
    if (!node.attached() || node.children().empty()) return;
    const Ref<host::Nodes> nodes = tree_.Nodes();
    while (!node.children().empty()) nodes->Remove(node.children().front()->Index());
  }

  sim::SimTreeView& tree_;
  const std::vector<OpenedFolder>& projects_;
  const OutlineSettings& settings_;
  OutlineWriter& writer_;
  const std::function<void()>& onComponent_;
  std::optional<std::string> pattern_;  // folded
  std::unordered_map<std::string, size_t, IgnoreCaseHash, IgnoreCaseEqual> byKey_;
  std::vector<Open> open_;
  const OpenedFolder* project_ = nullptr;
  std::unordered_map<std::string, size_t, IgnoreCaseHash, IgnoreCaseEqual> ranks_;
  const sim::SimComponent* component_ = nullptr;
  std::optional<ProcedureTexts> procedures_;
  size_t matches_ = 0;
};

}  // namespace

size_t WriteOutline(sim::SimTreeView& tree, const std::vector<OpenedFolder>& projects,
                    const OutlineSettings& settings, OutlineWriter& writer,
                    const std::function<void()>& onComponent) {
  return Walker(tree, projects, settings, writer, onComponent).Run();
}

size_t CountComponents(const sim::SimTreeView& tree) {
  size_t count = 0;
  std::vector<const sim::SimNode*> pending;
  for (const auto& root : tree.roots()) pending.push_back(root.get());
  while (!pending.empty()) {
    const sim::SimNode* node = pending.back();
    pending.pop_back();
    if (node->tag() == tree::kTagComponent) ++count;
    for (const auto& child : node->children()) pending.push_back(child.get());
  }
  return count;
}

}  // namespace trevlin::tools
