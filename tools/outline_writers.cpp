// Writing the outline as a stream: each form fills a buffer and hands it on in large pieces.
#include "tools/outline_writers.h"

#include <string>
#include <vector>

#include "scenario/json_writer.h"
#include "scenario/tree_rows.h"
#include "sim/editor/component.h"
#include "sim/editor/project.h"
#include "vba/files/component_name.h"

namespace trevlin::tools {

namespace {

constexpr std::size_t kChunk = 1 << 16;

class BufferedWriter : public OutlineWriter {
 public:
  explicit BufferedWriter(std::ostream& out) : out_(out) {}

  void Finish() override {
    End();
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
    out_.flush();
  }

 protected:
  // What the form writes after the last entry.
  virtual void End() {}

  // After each entry.
  void Pass() {
    if (text_.size() < kChunk) return;
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

  std::string text_;

 private:
  std::ostream& out_;
};

class DrawnWriter : public BufferedWriter {
 public:
  DrawnWriter(std::ostream& out, bool lineNumbers)
      : BufferedWriter(out), lineNumbers_(lineNumbers) {}

  void Open(const OutlineEntry& entry) override {
    scenario::AppendDrawnRow(text_, entry.selected, depth_, entry.mark != OutlineMark::kNone,
                             entry.mark == OutlineMark::kOpen, entry.text);
    if (lineNumbers_ && entry.level == OutlineLevel::kProcedure) {
      text_ += "  ";
      text_ += std::to_string(entry.first);
      if (entry.last != entry.first) text_ += "-" + std::to_string(entry.last);
    }
    text_ += '\n';
    ++depth_;
    Pass();
  }

  void Close(OutlineLevel) override { --depth_; }

 private:
  bool lineNumbers_;
  std::size_t depth_ = 0;
};

class JsonWriter : public BufferedWriter {
 public:
  explicit JsonWriter(std::ostream& out) : BufferedWriter(out) {
    text_ = "{\"version\":" + std::to_string(kTreeJsonVersion) + ",\"projects\":[";
  }

  void Open(const OutlineEntry& entry) override {
    switch (entry.level) {
      case OutlineLevel::kProject:
        Next(projects_);
        text_ += "\n{";
        Field("name", entry.project->name());
        Field("file", entry.project->fileName());
        Field("host", entry.project->host());
        Field("path", entry.folder);
        text_ += "\"components\":[";
        components_ = 0;
        folders_.clear();
        break;
      case OutlineLevel::kFolder:
        folders_.emplace_back(entry.text);
        break;
      case OutlineLevel::kComponent:
        Next(components_);
        text_ += "\n{";
        Field("name", entry.component->name());
        Field("type", vba::NameBase(entry.component->type()));
        if (entry.explorerFolder.empty()) {
          text_ += "\"folder\":null,";
        } else {
          Field("folder", entry.explorerFolder);
        }
        Field("path", entry.component->source().path);
        text_ += "\"procedures\":[";
        procedures_ = 0;
        break;
      case OutlineLevel::kProcedure:
        Next(procedures_);
        text_ += '{';
        Field("name", entry.name);
        Field("kind", entry.kind);
        if (entry.scope.empty()) {
          text_ += "\"scope\":null,";
        } else {
          Field("scope", entry.scope);
        }
        text_ += "\"first\":" + std::to_string(entry.first) +
                 ",\"last\":" + std::to_string(entry.last) + '}';
        break;
    }
    Pass();
  }

  // A project's folders come after its components, the field added last.
  void Close(OutlineLevel level) override {
    if (level == OutlineLevel::kComponent) text_ += "]}";
    if (level != OutlineLevel::kProject) return;
    text_ += "],\"folders\":[";
    for (std::size_t i = 0; i < folders_.size(); ++i) {
      if (i > 0) text_ += ',';
      scenario::AppendJsonString(text_, folders_[i]);
    }
    text_ += "]}";
  }

 private:
  void End() override { text_ += "]}\n"; }

  void Next(std::size_t& count) {
    if (count++ > 0) text_ += ',';
  }

  void Field(std::string_view name, std::string_view value) {
    scenario::AppendJsonField(text_, name, value);
  }

  std::size_t projects_ = 0;
  std::size_t components_ = 0;
  std::size_t procedures_ = 0;
  std::vector<std::string> folders_;  // the project's, in the tree's order
};

class ListWriter : public BufferedWriter {
 public:
  explicit ListWriter(std::ostream& out) : BufferedWriter(out) {}

  void Open(const OutlineEntry& entry) override {
    switch (entry.level) {
      case OutlineLevel::kProject:
        project_ = entry.project->name();
        Line({"project", entry.project->host(), project_, "", "", "", entry.folder, "", ""});
        break;
      case OutlineLevel::kFolder:
        return;
      case OutlineLevel::kComponent:
        component_ = entry.component->name();
        file_ = entry.component->source().path;
        Line({"component", vba::NameBase(entry.component->type()), project_, component_, "", "",
              file_, "", ""});
        break;
      case OutlineLevel::kProcedure: {
        const std::string first = std::to_string(entry.first);
        const std::string last = std::to_string(entry.last);
        Line({"procedure", entry.kind, project_, component_, entry.name, entry.scope, file_, first,
              last});
        break;
      }
    }
    Pass();
  }

  void Close(OutlineLevel) override {}

 private:
  void Line(std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
      if (!first) text_ += '\t';
      first = false;
      for (char c : field) text_ += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    text_ += '\n';
  }

  std::string_view project_;
  std::string_view component_;
  std::string_view file_;
};

}  // namespace

std::unique_ptr<OutlineWriter> MakeDrawnWriter(std::ostream& out, bool lineNumbers) {
  return std::make_unique<DrawnWriter>(out, lineNumbers);
}

std::unique_ptr<OutlineWriter> MakeJsonWriter(std::ostream& out) {
  return std::make_unique<JsonWriter>(out);
}

std::unique_ptr<OutlineWriter> MakeListWriter(std::ostream& out) {
  return std::make_unique<ListWriter>(out);
}

}  // namespace trevlin::tools
