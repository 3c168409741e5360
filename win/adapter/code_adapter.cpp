// Code modules and code panes, adapted.
#include "win/adapter/adapted.h"

namespace trevlin::win {

namespace {

constexpr Member kCountOfLines{"CodeModule", L"CountOfLines"};
constexpr Member kCountOfDeclarationLines{"CodeModule", L"CountOfDeclarationLines"};
constexpr Member kLines{"CodeModule", L"Lines"};
constexpr Member kProcOfLine{"CodeModule", L"ProcOfLine"};
constexpr Member kProcStartLine{"CodeModule", L"ProcStartLine"};
constexpr Member kProcBodyLine{"CodeModule", L"ProcBodyLine"};
constexpr Member kProcCountLines{"CodeModule", L"ProcCountLines"};
constexpr Member kInsertLines{"CodeModule", L"InsertLines"};
constexpr Member kDeleteLines{"CodeModule", L"DeleteLines"};
constexpr Member kReplaceLine{"CodeModule", L"ReplaceLine"};
constexpr Member kAddFromString{"CodeModule", L"AddFromString"};
constexpr Member kCodePane{"CodeModule", L"CodePane"};
constexpr Member kParent{"CodeModule", L"Parent"};
constexpr Member kGetSelection{"CodePane", L"GetSelection"};
constexpr Member kSetSelection{"CodePane", L"SetSelection"};
constexpr Member kShow{"CodePane", L"Show"};
constexpr Member kWindow{"CodePane", L"Window"};
constexpr Member kPaneCodeModule{"CodePane", L"CodeModule"};

class AdaptedCodeModule final : public host::CodeModule, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  int32_t CountOfLines() override { return late_.GetLong(kCountOfLines); }
  int32_t CountOfDeclarationLines() override { return late_.GetLong(kCountOfDeclarationLines); }
  std::string Lines(int32_t start, int32_t count) override {
    return late_.GetString(kLines, Arguments().Add(start).Add(count));
  }
  // The kind goes by reference, as the editor writes it back; by value it would be refused.
  std::string ProcOfLine(int32_t line, int32_t& kind) override {
    LONG written = 0;
    std::string name = late_.GetString(kProcOfLine, Arguments().Add(line).AddOutput(&written));
    kind = written;
    return name;
  }
  int32_t ProcStartLine(std::string_view name, int32_t kind) override {
    return late_.GetLong(kProcStartLine, Arguments().Add(name).Add(kind));
  }
  int32_t ProcBodyLine(std::string_view name, int32_t kind) override {
    return late_.GetLong(kProcBodyLine, Arguments().Add(name).Add(kind));
  }
  int32_t ProcCountLines(std::string_view name, int32_t kind) override {
    return late_.GetLong(kProcCountLines, Arguments().Add(name).Add(kind));
  }
  void InsertLines(int32_t line, std::string_view text) override {
    late_.Get(kInsertLines, Arguments().Add(line).Add(text));
  }
  void DeleteLines(int32_t start, int32_t count) override {
    late_.Get(kDeleteLines, Arguments().Add(start).Add(count));
  }
  void ReplaceLine(int32_t line, std::string_view text) override {
    late_.Get(kReplaceLine, Arguments().Add(line).Add(text));
  }
  void AddFromString(std::string_view text) override {
    late_.Get(kAddFromString, Arguments().Add(text));
  }
  Ref<host::CodePane> CodePane() override { return Get<host::CodePane>(kCodePane); }
  Ref<host::VBComponent> Parent() override { return Get<host::VBComponent>(kParent); }
};

class AdaptedCodePane final : public host::CodePane, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  host::Selection GetSelection() override {
    LONG values[4] = {};
    late_.Get(kGetSelection, Arguments()
                                 .AddOutput(&values[0])
                                 .AddOutput(&values[1])
                                 .AddOutput(&values[2])
                                 .AddOutput(&values[3]));
    return {values[0], values[1], values[2], values[3]};
  }
  void SetSelection(const host::Selection& selection) override {
    late_.Get(kSetSelection, Arguments()
                                 .Add(selection.startLine)
                                 .Add(selection.startColumn)
                                 .Add(selection.endLine)
                                 .Add(selection.endColumn));
  }
  void Show() override { late_.Get(kShow); }
  Ref<host::Window> Window() override { return Get<host::Window>(kWindow); }
  Ref<host::CodeModule> CodeModule() override { return Get<host::CodeModule>(kPaneCodeModule); }
};

}  // namespace

template <>
Ref<host::CodeModule> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedCodeModule, host::CodeModule>(cache, std::move(object));
}
template <>
Ref<host::CodePane> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedCodePane, host::CodePane>(cache, std::move(object));
}

}  // namespace trevlin::win
