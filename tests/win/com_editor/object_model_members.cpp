// The exposed types: each interface of the test host's library implemented over its host type.
#include "runtime/error.h"
#include "tests/win/com_editor/exposed_object.h"
#include "win/adapter/late_bound.h"

namespace trevlin::testing {

namespace {

bool Given(const VARIANT& value) {
  return !(V_VT(&value) == VT_ERROR && V_ERROR(&value) == DISP_E_PARAMNOTFOUND);
}
bool IsText(const VARIANT& value) {
  return V_VT(&value) == VT_BSTR ||
         (V_VT(&value) == (VT_BYREF | VT_VARIANT) && V_VT(V_VARIANTREF(&value)) == VT_BSTR);
}
std::string Text(BSTR text) {
  return win::Utf8FromBstr(text);
}

template <class Collection>
std::vector<Ref<Object>> ItemsOf(Collection& collection) {
  std::vector<Ref<Object>> items;
  for (auto& item : collection.Items()) items.emplace_back(item);
  return items;
}

HRESULT OutEnumerator(IUnknown** out, EditorExposure& exposure,
                      const std::vector<Ref<Object>>& items) {
  if (!out) return E_POINTER;
  *out = MakeEnumerator(exposure, items).Detach();
  return S_OK;
}

// The editor has no value for a host Variant of no type: Empty.
HRESULT OutValue(VARIANT* out, EditorExposure& exposure, const host::Variant& value) {
  if (!out) return E_POINTER;
  VariantInit(out);
  struct Put {
    VARIANT* out;
    EditorExposure& exposure;
    void operator()(std::monostate) const {}
    void operator()(bool b) const { win::OwnedVariant(b).MoveTo(out); }
    void operator()(int64_t n) const {
      V_VT(out) = VT_I8;
      V_I8(out) = n;
    }
    void operator()(double d) const {
      V_VT(out) = VT_R8;
      V_R8(out) = d;
    }
    void operator()(const std::string& text) const {
      win::OwnedVariant(std::string_view(text)).MoveTo(out);
    }
    void operator()(const Ref<Object>& object) const {
      win::OwnedVariant(exposure.Expose(object).get()).MoveTo(out);
    }
  };
  std::visit(Put{out, exposure}, value);
  return S_OK;
}

// ---- the editor's object model ----

class ExposedVBE : public ExposedObject<ExposedVBE, IEditorVBE, host::VBE> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_VBProjects(IDispatch** out) override {
    return Member([&] { return Out(out, self().VBProjects()); });
  }
  HRESULT STDMETHODCALLTYPE get_CommandBars(IDispatch** out) override {
    return Member([&] { return Out(out, self().CommandBars()); });
  }
  HRESULT STDMETHODCALLTYPE get_Windows(IDispatch** out) override {
    return Member([&] { return Out(out, self().Windows()); });
  }
  HRESULT STDMETHODCALLTYPE get_Events(IDispatch** out) override {
    return Member([&] { return Out(out, self().Events()); });
  }
  HRESULT STDMETHODCALLTYPE get_ActiveVBProject(IDispatch** out) override {
    return Member([&] { return Out(out, self().ActiveVBProject()); });
  }
  HRESULT STDMETHODCALLTYPE putref_ActiveVBProject(IDispatch* project) override {
    return Member([&] { self().SetActiveVBProject(In<host::VBProject>(project)); });
  }
  HRESULT STDMETHODCALLTYPE get_SelectedVBComponent(IDispatch** out) override {
    return Member([&] { return Out(out, self().SelectedVBComponent()); });
  }
  HRESULT STDMETHODCALLTYPE get_MainWindow(IDispatch** out) override {
    return Member([&] { return Out(out, exposure().MainWindow()); });
  }
  HRESULT STDMETHODCALLTYPE get_ActiveWindow(IDispatch** out) override {
    return Member([&] { return Out(out, self().ActiveWindow()); });
  }
  HRESULT STDMETHODCALLTYPE get_ActiveCodePane(IDispatch** out) override {
    return Member([&] { return Out(out, self().ActiveCodePane()); });
  }
};

class ExposedVBProjects
    : public ExposedObject<ExposedVBProjects, IEditorVBProjects, host::VBProjects> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE Item(VARIANT index, IDispatch** out) override {
    return Member([&] { return Out(out, self().Item(win::LongOfVariant(index))); });
  }
  HRESULT STDMETHODCALLTYPE get_Count(long* out) override {
    return Member([&] { return Out(out, self().Count()); });
  }
  HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** out) override {
    return Member([&] { return OutEnumerator(out, exposure(), ItemsOf(self())); });
  }
};

class ExposedVBProject : public ExposedObject<ExposedVBProject, IEditorVBProject, host::VBProject> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_References(IDispatch** out) override {
    return Member([&] { return Out(out, self().References()); });
  }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) override {
    return Member([&] { return Out(out, self().Name()); });
  }
  HRESULT STDMETHODCALLTYPE get_Protection(long* out) override {
    return Member([&] { return Out(out, self().Protection()); });
  }
  HRESULT STDMETHODCALLTYPE get_VBComponents(IDispatch** out) override {
    return Member([&] { return Out(out, self().VBComponents()); });
  }
  HRESULT STDMETHODCALLTYPE get_FileName(BSTR* out) override {
    return Member([&] { return Out(out, self().FileName()); });
  }
};

class ExposedReferences
    : public ExposedObject<ExposedReferences, IEditorReferences, host::References> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE Item(VARIANT index, IDispatch** out) override {
    return Member([&] { return Out(out, self().Item(win::LongOfVariant(index))); });
  }
  HRESULT STDMETHODCALLTYPE get_Count(long* out) override {
    return Member([&] { return Out(out, self().Count()); });
  }
};

class ExposedReference : public ExposedObject<ExposedReference, IEditorReference, host::Reference> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) override {
    return Member([&] { return Out(out, self().Name()); });
  }
};

class ExposedVBComponents
    : public ExposedObject<ExposedVBComponents, IEditorVBComponents, host::VBComponents> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE Item(VARIANT index, IDispatch** out) override {
    return Member([&] {
      return Out(out, IsText(index) ? self().Item(win::StringOfVariant(index))
                                    : self().Item(win::LongOfVariant(index)));
    });
  }
  HRESULT STDMETHODCALLTYPE get_Parent(IDispatch** out) override {
    return Member([&] { return Out(out, self().Parent()); });
  }
  HRESULT STDMETHODCALLTYPE get_Count(long* out) override {
    return Member([&] { return Out(out, self().Count()); });
  }
  HRESULT STDMETHODCALLTYPE Import(BSTR fileName, IDispatch** out) override {
    return Member([&] { return Out(out, self().Import(Text(fileName))); });
  }
  HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** out) override {
    return Member([&] { return OutEnumerator(out, exposure(), ItemsOf(self())); });
  }
};

class ExposedVBComponent
    : public ExposedObject<ExposedVBComponent, IEditorVBComponent, host::VBComponent> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) override {
    return Member([&] { return Out(out, self().Name()); });
  }
  HRESULT STDMETHODCALLTYPE get_Designer(IDispatch** out) override {
    return Member([&] { return Out(out, self().Designer()); });
  }
  HRESULT STDMETHODCALLTYPE get_CodeModule(IDispatch** out) override {
    return Member([&] { return Out(out, self().CodeModule()); });
  }
  HRESULT STDMETHODCALLTYPE get_Type(long* out) override {
    return Member([&] { return Out(out, self().Type()); });
  }
  HRESULT STDMETHODCALLTYPE Export(BSTR fileName) override {
    return Member([&] { self().Export(Text(fileName)); });
  }
  HRESULT STDMETHODCALLTYPE get_Collection(IDispatch** out) override {
    return Member([&] { return Out(out, self().Collection()); });
  }
  HRESULT STDMETHODCALLTYPE get_Properties(IDispatch** out) override {
    return Member([&] { return Out(out, self().Properties()); });
  }
  HRESULT STDMETHODCALLTYPE DesignerWindow(IDispatch** out) override {
    return Member([&] { return Out(out, self().DesignerWindow()); });
  }
};

class ExposedProperties
    : public ExposedObject<ExposedProperties, IEditorProperties, host::Properties> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE Item(VARIANT index, IDispatch** out) override {
    return Member([&] { return Out(out, self().Item(win::StringOfVariant(index))); });
  }
};

class ExposedProperty : public ExposedObject<ExposedProperty, IEditorProperty, host::Property> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Value(VARIANT* out) override {
    return Member([&] { return OutValue(out, exposure(), self().Value()); });
  }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) override {
    return Member([&] { return Out(out, self().Name()); });
  }
};

class ExposedCodeModule
    : public ExposedObject<ExposedCodeModule, IEditorCodeModule, host::CodeModule> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Parent(IDispatch** out) override {
    return Member([&] { return Out(out, self().Parent()); });
  }
  HRESULT STDMETHODCALLTYPE AddFromString(BSTR text) override {
    return Member([&] { self().AddFromString(Text(text)); });
  }
  HRESULT STDMETHODCALLTYPE get_Lines(long start, long count, BSTR* out) override {
    return Member([&] { return Out(out, self().Lines(start, count)); });
  }
  HRESULT STDMETHODCALLTYPE get_CountOfLines(long* out) override {
    return Member([&] { return Out(out, self().CountOfLines()); });
  }
  HRESULT STDMETHODCALLTYPE InsertLines(long line, BSTR text) override {
    return Member([&] { self().InsertLines(line, Text(text)); });
  }
  HRESULT STDMETHODCALLTYPE DeleteLines(long start, long count) override {
    return Member([&] { self().DeleteLines(start, count); });
  }
  HRESULT STDMETHODCALLTYPE ReplaceLine(long line, BSTR text) override {
    return Member([&] { self().ReplaceLine(line, Text(text)); });
  }
  HRESULT STDMETHODCALLTYPE get_ProcStartLine(BSTR name, long kind, long* out) override {
    return Member([&] { return Out(out, self().ProcStartLine(Text(name), kind)); });
  }
  HRESULT STDMETHODCALLTYPE get_ProcCountLines(BSTR name, long kind, long* out) override {
    return Member([&] { return Out(out, self().ProcCountLines(Text(name), kind)); });
  }
  HRESULT STDMETHODCALLTYPE get_ProcBodyLine(BSTR name, long kind, long* out) override {
    return Member([&] { return Out(out, self().ProcBodyLine(Text(name), kind)); });
  }
  HRESULT STDMETHODCALLTYPE get_ProcOfLine(long line, long* kind, BSTR* out) override {
    return Member([&] {
      if (!kind) return E_POINTER;
      int32_t written = 0;
      const std::string name = self().ProcOfLine(line, written);
      *kind = written;
      return Out(out, name);
    });
  }
  HRESULT STDMETHODCALLTYPE get_CountOfDeclarationLines(long* out) override {
    return Member([&] { return Out(out, self().CountOfDeclarationLines()); });
  }
  HRESULT STDMETHODCALLTYPE get_CodePane(IDispatch** out) override {
    return Member([&] { return Out(out, self().CodePane()); });
  }
};

class ExposedCodePane : public ExposedObject<ExposedCodePane, IEditorCodePane, host::CodePane> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Window(IDispatch** out) override {
    return Member([&] { return Out(out, self().Window()); });
  }
  HRESULT STDMETHODCALLTYPE GetSelection(long* startLine, long* startColumn, long* endLine,
                                         long* endColumn) override {
    return Member([&] {
      if (!startLine || !startColumn || !endLine || !endColumn) return E_POINTER;
      const host::Selection selection = self().GetSelection();
      *startLine = selection.startLine;
      *startColumn = selection.startColumn;
      *endLine = selection.endLine;
      *endColumn = selection.endColumn;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE SetSelection(long startLine, long startColumn, long endLine,
                                         long endColumn) override {
    return Member([&] { self().SetSelection({startLine, startColumn, endLine, endColumn}); });
  }
  HRESULT STDMETHODCALLTYPE get_CodeModule(IDispatch** out) override {
    return Member([&] { return Out(out, self().CodeModule()); });
  }
  HRESULT STDMETHODCALLTYPE Show() override {
    return Member([&] { self().Show(); });
  }
};

class ExposedWindow : public ExposedObject<ExposedWindow, IEditorWindow, host::Window> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Caption(BSTR* out) override {
    return Member([&] { return Out(out, self().Caption()); });
  }
  HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* out) override {
    return Member([&] { return Out(out, self().Visible()); });
  }
  HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) override {
    return Member([&] { self().SetVisible(visible != VARIANT_FALSE); });
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    return Member([&] { self().SetFocus(); });
  }
  HRESULT STDMETHODCALLTYPE get_Type(long* out) override {
    return Member([&] { return Out(out, self().Type()); });
  }
  // A Long in either width of Office: the handle's low 32 bits.
  HRESULT STDMETHODCALLTYPE get_HWnd(long* out) override {
    return Member([&] {
      const HWND window = exposure().WindowHandle(self());
      return Out(out, static_cast<int32_t>(reinterpret_cast<intptr_t>(window)));
    });
  }
};

class ExposedWindows : public ExposedObject<ExposedWindows, IEditorWindows, host::Windows> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE CreateToolWindow(IDispatch* addIn, BSTR progId, BSTR caption,
                                             BSTR guidPosition, IDispatch** docObj,
                                             IDispatch** out) override {
    return Member([&] {
      if (!docObj) return E_POINTER;
      Ref<Object> document;
      const Ref<host::Window> window = self().CreateToolWindow(
          In<host::AddIn>(addIn), Text(progId), Text(caption), Text(guidPosition), document);
      if (*docObj) (*docObj)->Release();
      *docObj = exposure().Expose(document).Detach();
      return Out(out, window);
    });
  }
};

class ExposedAddIn : public ExposedObject<ExposedAddIn, IEditorAddIn, host::AddIn> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_ProgId(BSTR* out) override {
    return Member([&] { return Out(out, self().ProgId()); });
  }
};

class ExposedEvents : public ExposedObject<ExposedEvents, IEditorEvents, host::Events> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_CommandBarEvents(IDispatch* control, IUnknown** out) override {
    return Member([&] {
      if (!out) return E_POINTER;
      const Ref<host::CommandBarEvents> events =
          self().CommandBarEvents(In<host::CommandBarControl>(control));
      *out = exposure().ExposeUnknown(events).Detach();
      return S_OK;
    });
  }
};

// ---- the Office command bars ----

// An index or a name, as the Variant gives it.
template <class Collection>
auto ItemOf(Collection& collection, const VARIANT& index) {
  return IsText(index) ? collection.Item(win::StringOfVariant(index))
                       : collection.Item(win::LongOfVariant(index));
}

class ExposedCommandBars
    : public ExposedObject<ExposedCommandBars, IEditorCommandBars, host::CommandBars> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE Add(VARIANT name, VARIANT position, VARIANT menuBar, VARIANT temporary,
                                IDispatch** out) override {
    return Member([&] {
      const std::optional<bool> isMenuBar =
          Given(menuBar) ? std::optional<bool>(win::BoolOfVariant(menuBar)) : std::nullopt;
      return Out(out, self().Add(Given(name) ? win::StringOfVariant(name) : std::string(),
                                 Given(position) ? win::LongOfVariant(position) : 0, isMenuBar,
                                 Given(temporary) && win::BoolOfVariant(temporary)));
    });
  }
  // By Id alone: the other criteria are the add-in's to leave out.
  HRESULT STDMETHODCALLTYPE FindControl(VARIANT type, VARIANT id, VARIANT tag, VARIANT visible,
                                        IDispatch** out) override {
    return Member([&] {
      if (Given(type) || Given(tag) || Given(visible) || !Given(id)) {
        Raise(err::kInvalidCall, "Office", "FindControl: this host searches by Id alone");
      }
      return Out(out, self().FindControl(win::LongOfVariant(id)));
    });
  }
  HRESULT STDMETHODCALLTYPE get_Item(VARIANT index, IDispatch** out) override {
    return Member([&] { return Out(out, self().Item(win::StringOfVariant(index))); });
  }
};

class ExposedCommandBar
    : public ExposedObject<ExposedCommandBar, IEditorCommandBar, host::CommandBar> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE get_Controls(IDispatch** out) override {
    return Member([&] { return Out(out, self().Controls()); });
  }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) override {
    return Member([&] { return Out(out, self().Name()); });
  }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR) override {
    return Member([&] { Raise(err::kInvalidCall, "Office", "This host's bars keep their names"); });
  }
  HRESULT STDMETHODCALLTYPE ShowPopup(VARIANT x, VARIANT y) override {
    return Member([&] {
      if (Given(x) || Given(y)) Raise(err::kInvalidCall, "Office", "ShowPopup at the pointer only");
      self().ShowPopup();
    });
  }
};

class ExposedCommandBarControls
    : public ExposedObject<ExposedCommandBarControls, IEditorCommandBarControls,
                           host::CommandBarControls> {
 public:
  using ExposedObject::ExposedObject;
  HRESULT STDMETHODCALLTYPE Add(VARIANT type, VARIANT id, VARIANT parameter, VARIANT before,
                                VARIANT, IDispatch** out) override {
    return Member([&] {
      if (Given(id) || Given(parameter) || Given(before)) {
        Raise(err::kInvalidCall, "Office",
              "Controls.Add: this host adds custom controls at the end");
      }
      return Out(out, self().Add(Given(type) ? win::LongOfVariant(type) : host::msoControlButton));
    });
  }
  HRESULT STDMETHODCALLTYPE get_Count(long* out) override {
    return Member([&] { return Out(out, self().Count()); });
  }
  HRESULT STDMETHODCALLTYPE get_Item(VARIANT index, IDispatch** out) override {
    return Member([&] { return Out(out, ItemOf(self(), index)); });
  }
};

// What buttons and popups share: the members of every control.
template <class Derived, class Interface>
class ExposedControl : public ExposedObject<Derived, Interface, host::CommandBarControl> {
  using Base = ExposedObject<Derived, Interface, host::CommandBarControl>;

 public:
  using Base::Base;
  using Base::Member;
  using Base::Out;
  using Base::self;
  HRESULT STDMETHODCALLTYPE get_BeginGroup(VARIANT_BOOL* out) override {
    return Member([&] { return Out(out, self().BeginGroup()); });
  }
  HRESULT STDMETHODCALLTYPE put_BeginGroup(VARIANT_BOOL value) override {
    return Member([&] { self().SetBeginGroup(value != VARIANT_FALSE); });
  }
  HRESULT STDMETHODCALLTYPE get_Caption(BSTR* out) override {
    return Member([&] { return Out(out, self().Caption()); });
  }
  HRESULT STDMETHODCALLTYPE put_Caption(BSTR value) override {
    return Member([&] { self().SetCaption(Text(value)); });
  }
  HRESULT STDMETHODCALLTYPE Delete(VARIANT) override {
    return Member([&] { self().Delete(); });
  }
  HRESULT STDMETHODCALLTYPE get_Enabled(VARIANT_BOOL* out) override {
    return Member([&] { return Out(out, self().Enabled()); });
  }
  HRESULT STDMETHODCALLTYPE put_Enabled(VARIANT_BOOL value) override {
    return Member([&] { self().SetEnabled(value != VARIANT_FALSE); });
  }
  HRESULT STDMETHODCALLTYPE Execute() override {
    return Member([&] { self().Execute(); });
  }
  HRESULT STDMETHODCALLTYPE get_Id(long* out) override {
    return Member([&] { return Out(out, self().Id()); });
  }
  HRESULT STDMETHODCALLTYPE get_Tag(BSTR* out) override {
    return Member([&] { return Out(out, self().Tag()); });
  }
  HRESULT STDMETHODCALLTYPE put_Tag(BSTR value) override {
    return Member([&] { self().SetTag(Text(value)); });
  }
  HRESULT STDMETHODCALLTYPE get_Type(long* out) override {
    return Member([&] { return Out(out, self().Type()); });
  }
  HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* out) override {
    return Member([&] { return Out(out, self().Visible()); });
  }
  HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL value) override {
    return Member([&] { self().SetVisible(value != VARIANT_FALSE); });
  }
};

class ExposedButton : public ExposedControl<ExposedButton, IEditorCommandBarButton> {
 public:
  using ExposedControl::ExposedControl;
  HRESULT STDMETHODCALLTYPE CopyFace() override {
    return Member([&] { self().CopyFace(); });
  }
  HRESULT STDMETHODCALLTYPE PasteFace() override {
    return Member([&] { self().PasteFace(); });
  }
  HRESULT STDMETHODCALLTYPE get_Style(long* out) override {
    return Member([&] { return Out(out, self().Style()); });
  }
  HRESULT STDMETHODCALLTYPE put_Style(long value) override {
    return Member([&] { self().SetStyle(value); });
  }
};

class ExposedPopup : public ExposedControl<ExposedPopup, IEditorCommandBarPopup> {
 public:
  using ExposedControl::ExposedControl;
  HRESULT STDMETHODCALLTYPE get_Controls(IDispatch** out) override {
    return Member([&] { return Out(out, self().Controls()); });
  }
};

template <class Exposed, class Host>
bool Make(const std::shared_ptr<EditorExposure>& exposure, const Ref<Object>& object,
          win::ComPtr<IUnknown>& made) {
  Ref<Host> host = RefCast<Host>(object);
  if (!host) return false;
  made = win::ComPtr<IUnknown>(win::MakeComObject<Exposed>(exposure, std::move(host)).get());
  return true;
}

}  // namespace

win::ComPtr<IUnknown> MakeExposedObject(std::shared_ptr<EditorExposure> exposure,
                                        const Ref<Object>& object) {
  win::ComPtr<IUnknown> made;
  // A control is a popup or a button by its type, as the editor's controls are.
  if (auto control = RefCast<host::CommandBarControl>(object)) {
    return control->Type() == host::msoControlPopup
               ? win::ComPtr<IUnknown>(win::MakeComObject<ExposedPopup>(exposure, control).get())
               : win::ComPtr<IUnknown>(win::MakeComObject<ExposedButton>(exposure, control).get());
  }
  Make<ExposedVBE, host::VBE>(exposure, object, made) ||
      Make<ExposedVBProjects, host::VBProjects>(exposure, object, made) ||
      Make<ExposedVBProject, host::VBProject>(exposure, object, made) ||
      Make<ExposedReferences, host::References>(exposure, object, made) ||
      Make<ExposedReference, host::Reference>(exposure, object, made) ||
      Make<ExposedVBComponents, host::VBComponents>(exposure, object, made) ||
      Make<ExposedVBComponent, host::VBComponent>(exposure, object, made) ||
      Make<ExposedProperties, host::Properties>(exposure, object, made) ||
      Make<ExposedProperty, host::Property>(exposure, object, made) ||
      Make<ExposedCodeModule, host::CodeModule>(exposure, object, made) ||
      Make<ExposedCodePane, host::CodePane>(exposure, object, made) ||
      Make<ExposedWindow, host::Window>(exposure, object, made) ||
      Make<ExposedWindows, host::Windows>(exposure, object, made) ||
      Make<ExposedAddIn, host::AddIn>(exposure, object, made) ||
      Make<ExposedCommandBars, host::CommandBars>(exposure, object, made) ||
      Make<ExposedCommandBar, host::CommandBar>(exposure, object, made) ||
      Make<ExposedCommandBarControls, host::CommandBarControls>(exposure, object, made) ||
      Make<ExposedEvents, host::Events>(exposure, object, made);
  return made;
}

}  // namespace trevlin::testing
