// The members of each exposed type, by the names of the editor's type library and with its DISPIDs
// where they are published (the 0x6003xxxx ones of the Office command bars are this host's own:
// callers find them by name).
#include "tests/win/com_editor/exposed_object.h"

namespace trevlin::testing {

namespace {

template <class T>
T& Self(const Ref<Object>& object) {
  return static_cast<T&>(*object);
}

using M = ExposedMember;
using C = const Call&;
using O = const Ref<Object>&;

constexpr M kVBE[] = {
    {L"VBProjects", 107, [](O o, C c) { c.Return(Self<host::VBE>(o).VBProjects()); }},
    {L"CommandBars", 108, [](O o, C c) { c.Return(Self<host::VBE>(o).CommandBars()); }},
    {L"Windows", 110, [](O o, C c) { c.Return(Self<host::VBE>(o).Windows()); }},
    {L"Events", 111, [](O o, C c) { c.Return(Self<host::VBE>(o).Events()); }},
    {L"ActiveVBProject", 201,
     [](O o, C c) {
       if (c.IsPut()) return Self<host::VBE>(o).SetActiveVBProject(c.PutObject<host::VBProject>());
       c.Return(Self<host::VBE>(o).ActiveVBProject());
     }},
    {L"SelectedVBComponent", 202,
     [](O o, C c) { c.Return(Self<host::VBE>(o).SelectedVBComponent()); }},
    {L"MainWindow", 204, [](O, C c) { c.Return(c.exposure().MainWindow()); }},
    {L"ActiveWindow", 205, [](O o, C c) { c.Return(Self<host::VBE>(o).ActiveWindow()); }},
    {L"ActiveCodePane", 206, [](O o, C c) { c.Return(Self<host::VBE>(o).ActiveCodePane()); }},
};

template <class Collection>
std::vector<Ref<Object>> ItemsOf(O o) {
  std::vector<Ref<Object>> items;
  for (auto& item : Self<Collection>(o).Items()) items.emplace_back(item);
  return items;
}

constexpr M kVBProjects[] = {
    {L"_NewEnum", DISPID_NEWENUM,
     [](O o, C c) { c.ReturnEnumerator(ItemsOf<host::VBProjects>(o)); }},
    {L"Item", 0, [](O o, C c) { c.Return(Self<host::VBProjects>(o).Item(c.Long(0))); }},
    {L"Count", 10, [](O o, C c) { c.Return(Self<host::VBProjects>(o).Count()); }},
};

constexpr M kVBProject[] = {
    {L"References", 120, [](O o, C c) { c.Return(Self<host::VBProject>(o).References()); }},
    {L"Name", 121, [](O o, C c) { c.Return(Self<host::VBProject>(o).Name()); }},
    {L"Protection", 131, [](O o, C c) { c.Return(Self<host::VBProject>(o).Protection()); }},
    {L"VBComponents", 135, [](O o, C c) { c.Return(Self<host::VBProject>(o).VBComponents()); }},
    {L"FileName", 141, [](O o, C c) { c.Return(Self<host::VBProject>(o).FileName()); }},
};

constexpr M kReferences[] = {
    {L"Item", 0, [](O o, C c) { c.Return(Self<host::References>(o).Item(c.Long(0))); }},
    {L"Count", 1, [](O o, C c) { c.Return(Self<host::References>(o).Count()); }},
};

constexpr M kReference[] = {
    {L"Name", 1, [](O o, C c) { c.Return(Self<host::Reference>(o).Name()); }},
};

constexpr M kVBComponents[] = {
    {L"_NewEnum", DISPID_NEWENUM,
     [](O o, C c) { c.ReturnEnumerator(ItemsOf<host::VBComponents>(o)); }},
    {L"Item", 0,
     [](O o, C c) {
       auto& components = Self<host::VBComponents>(o);
       c.Return(c.IsText(0) ? components.Item(c.Text(0)) : components.Item(c.Long(0)));
     }},
    {L"Parent", 2, [](O o, C c) { c.Return(Self<host::VBComponents>(o).Parent()); }},
    {L"Count", 10, [](O o, C c) { c.Return(Self<host::VBComponents>(o).Count()); }},
    {L"Import", 13, [](O o, C c) { c.Return(Self<host::VBComponents>(o).Import(c.Text(0))); }},
};

constexpr M kVBComponent[] = {
    {L"Name", 48, [](O o, C c) { c.Return(Self<host::VBComponent>(o).Name()); }},
    {L"Designer", 49, [](O o, C c) { c.Return(Self<host::VBComponent>(o).Designer()); }},
    {L"CodeModule", 50, [](O o, C c) { c.Return(Self<host::VBComponent>(o).CodeModule()); }},
    {L"Type", 51, [](O o, C c) { c.Return(Self<host::VBComponent>(o).Type()); }},
    {L"Export", 52, [](O o, C c) { Self<host::VBComponent>(o).Export(c.Text(0)); }},
    {L"Collection", 54, [](O o, C c) { c.Return(Self<host::VBComponent>(o).Collection()); }},
    {L"Properties", 56, [](O o, C c) { c.Return(Self<host::VBComponent>(o).Properties()); }},
    {L"DesignerWindow", 57,
     [](O o, C c) { c.Return(Self<host::VBComponent>(o).DesignerWindow()); }},
};

constexpr M kProperties[] = {
    {L"Item", 0, [](O o, C c) { c.Return(Self<host::Properties>(o).Item(c.Text(0))); }},
};

constexpr M kProperty[] = {
    {L"Value", 0, [](O o, C c) { c.ReturnValue(Self<host::Property>(o).Value()); }},
    {L"Name", 1, [](O o, C c) { c.Return(Self<host::Property>(o).Name()); }},
};

constexpr M kCodeModule[] = {
    {L"Parent", 0x60020000, [](O o, C c) { c.Return(Self<host::CodeModule>(o).Parent()); }},
    {L"AddFromString", 0x60020004,
     [](O o, C c) { Self<host::CodeModule>(o).AddFromString(c.Text(0)); }},
    {L"Lines", 0x60020006,
     [](O o, C c) { c.Return(Self<host::CodeModule>(o).Lines(c.Long(0), c.Long(1))); }},
    {L"CountOfLines", 0x60020007,
     [](O o, C c) { c.Return(Self<host::CodeModule>(o).CountOfLines()); }},
    {L"InsertLines", 0x60020008,
     [](O o, C c) { Self<host::CodeModule>(o).InsertLines(c.Long(0), c.Text(1)); }},
    {L"DeleteLines", 0x60020009,
     [](O o, C c) {
       Self<host::CodeModule>(o).DeleteLines(c.Long(0), c.Given(1) ? c.Long(1) : 1);
     }},
    {L"ReplaceLine", 0x6002000A,
     [](O o, C c) { Self<host::CodeModule>(o).ReplaceLine(c.Long(0), c.Text(1)); }},
    {L"ProcStartLine", 0x6002000B,
     [](O o, C c) { c.Return(Self<host::CodeModule>(o).ProcStartLine(c.Text(0), c.Long(1))); }},
    {L"ProcCountLines", 0x6002000C,
     [](O o, C c) { c.Return(Self<host::CodeModule>(o).ProcCountLines(c.Text(0), c.Long(1))); }},
    {L"ProcBodyLine", 0x6002000D,
     [](O o, C c) { c.Return(Self<host::CodeModule>(o).ProcBodyLine(c.Text(0), c.Long(1))); }},
    {L"ProcOfLine", 0x6002000E,
     [](O o, C c) {
       LONG& written = c.OutLong(1);
       int32_t kind = 0;
       c.Return(Self<host::CodeModule>(o).ProcOfLine(c.Long(0), kind));
       written = kind;
     }},
    {L"CountOfDeclarationLines", 0x6002000F,
     [](O o, C c) { c.Return(Self<host::CodeModule>(o).CountOfDeclarationLines()); }},
    {L"CodePane", 0x60020012, [](O o, C c) { c.Return(Self<host::CodeModule>(o).CodePane()); }},
};

constexpr M kCodePane[] = {
    {L"GetSelection", 0x60020001,
     [](O o, C c) {
       LONG* out[] = {&c.OutLong(0), &c.OutLong(1), &c.OutLong(2), &c.OutLong(3)};
       const host::Selection selection = Self<host::CodePane>(o).GetSelection();
       *out[0] = selection.startLine;
       *out[1] = selection.startColumn;
       *out[2] = selection.endLine;
       *out[3] = selection.endColumn;
     }},
    {L"SetSelection", 0x60020002,
     [](O o, C c) {
       Self<host::CodePane>(o).SetSelection({c.Long(0), c.Long(1), c.Long(2), c.Long(3)});
     }},
    {L"Show", 0x60020003, [](O o, C) { Self<host::CodePane>(o).Show(); }},
    {L"Window", 0x60020004, [](O o, C c) { c.Return(Self<host::CodePane>(o).Window()); }},
    {L"CodeModule", 0x60020005, [](O o, C c) { c.Return(Self<host::CodePane>(o).CodeModule()); }},
};

constexpr M kWindow[] = {
    {L"Caption", 100, [](O o, C c) { c.Return(Self<host::Window>(o).Caption()); }},
    {L"Visible", 106,
     [](O o, C c) {
       if (c.IsPut()) return Self<host::Window>(o).SetVisible(c.PutBool());
       c.Return(Self<host::Window>(o).Visible());
     }},
    {L"SetFocus", 111, [](O o, C) { Self<host::Window>(o).SetFocus(); }},
    {L"Type", 112, [](O o, C c) { c.Return(Self<host::Window>(o).Type()); }},
    // The simulated windows have no system window.
    {L"HWnd", 120, [](O, C c) { c.Return(int32_t{0}); }},
};

constexpr M kWindows[] = {
    {L"CreateToolWindow", 300,
     [](O o, C c) {
       IDispatch*& out = c.OutObject(4);
       Ref<Object> document;
       c.Return(Self<host::Windows>(o).CreateToolWindow(c.Object<host::AddIn>(0), c.Text(1),
                                                        c.Text(2), c.Text(3), document));
       out = c.exposure().Expose(document).Detach();
     }},
};

constexpr M kAddIn[] = {
    {L"ProgId", 3, [](O o, C c) { c.Return(Self<host::AddIn>(o).ProgId()); }},
};

constexpr M kCommandBars[] = {
    {L"Item", 0, [](O o, C c) { c.Return(Self<host::CommandBars>(o).Item(c.Text(0))); }},
    {L"Add", 0x60030001,
     [](O o, C c) {
       const std::optional<bool> menuBar =
           c.Given(2) ? std::optional<bool>(c.Bool(2)) : std::nullopt;
       c.Return(Self<host::CommandBars>(o).Add(c.Given(0) ? c.Text(0) : std::string(),
                                               c.Given(1) ? c.Long(1) : 0, menuBar,
                                               c.Given(3) && c.Bool(3)));
     }},
    {L"FindControl", 0x60030002,
     [](O o, C c) { c.Return(Self<host::CommandBars>(o).FindControl(c.Long(1))); }},
};

constexpr M kCommandBar[] = {
    {L"Name", 0x60030010, [](O o, C c) { c.Return(Self<host::CommandBar>(o).Name()); }},
    {L"Controls", 0x60030011, [](O o, C c) { c.Return(Self<host::CommandBar>(o).Controls()); }},
    {L"ShowPopup", 0x60030012, [](O o, C) { Self<host::CommandBar>(o).ShowPopup(); }},
};

constexpr M kCommandBarControls[] = {
    {L"Item", 0,
     [](O o, C c) {
       auto& controls = Self<host::CommandBarControls>(o);
       c.Return(c.IsText(0) ? controls.Item(c.Text(0)) : controls.Item(c.Long(0)));
     }},
    {L"Count", 0x60030020, [](O o, C c) { c.Return(Self<host::CommandBarControls>(o).Count()); }},
    {L"Add", 0x60030021,
     [](O o, C c) { c.Return(Self<host::CommandBarControls>(o).Add(c.Long(0))); }},
};

using Control = host::CommandBarControl;
constexpr M kCommandBarControl[] = {
    {L"Id", 0x60030030, [](O o, C c) { c.Return(Self<Control>(o).Id()); }},
    {L"Type", 0x60030031, [](O o, C c) { c.Return(Self<Control>(o).Type()); }},
    {L"Caption", 0x60030032,
     [](O o, C c) {
       if (c.IsPut()) return Self<Control>(o).SetCaption(c.PutText());
       c.Return(Self<Control>(o).Caption());
     }},
    {L"Enabled", 0x60030033,
     [](O o, C c) {
       if (c.IsPut()) return Self<Control>(o).SetEnabled(c.PutBool());
       c.Return(Self<Control>(o).Enabled());
     }},
    {L"Visible", 0x60030034,
     [](O o, C c) {
       if (c.IsPut()) return Self<Control>(o).SetVisible(c.PutBool());
       c.Return(Self<Control>(o).Visible());
     }},
    {L"Tag", 0x60030035,
     [](O o, C c) {
       if (c.IsPut()) return Self<Control>(o).SetTag(c.PutText());
       c.Return(Self<Control>(o).Tag());
     }},
    {L"Style", 0x60030036,
     [](O o, C c) {
       if (c.IsPut()) return Self<Control>(o).SetStyle(c.PutLong());
       c.Return(Self<Control>(o).Style());
     }},
    {L"BeginGroup", 0x60030037,
     [](O o, C c) {
       if (c.IsPut()) return Self<Control>(o).SetBeginGroup(c.PutBool());
       c.Return(Self<Control>(o).BeginGroup());
     }},
    {L"Controls", 0x60030038, [](O o, C c) { c.Return(Self<Control>(o).Controls()); }},
    {L"Execute", 0x60030039, [](O o, C) { Self<Control>(o).Execute(); }},
    {L"CopyFace", 0x6003003A, [](O o, C) { Self<Control>(o).CopyFace(); }},
    {L"PasteFace", 0x6003003B, [](O o, C) { Self<Control>(o).PasteFace(); }},
    {L"Delete", 0x6003003C, [](O o, C) { Self<Control>(o).Delete(); }},
};

constexpr M kEvents[] = {
    {L"CommandBarEvents", 205,
     [](O o, C c) {
       c.Return(Self<host::Events>(o).CommandBarEvents(c.Object<host::CommandBarControl>(0)));
     }},
};

template <class T, size_t N>
bool Is(const Ref<Object>& object, const M (&table)[N], std::span<const M>& members) {
  if (!dynamic_cast<T*>(object.get())) return false;
  members = table;
  return true;
}

}  // namespace

std::span<const ExposedMember> MembersOf(const Ref<Object>& object) {
  std::span<const M> members;
  Is<host::VBE>(object, kVBE, members) || Is<host::VBProjects>(object, kVBProjects, members) ||
      Is<host::VBProject>(object, kVBProject, members) ||
      Is<host::References>(object, kReferences, members) ||
      Is<host::Reference>(object, kReference, members) ||
      Is<host::VBComponents>(object, kVBComponents, members) ||
      Is<host::VBComponent>(object, kVBComponent, members) ||
      Is<host::Properties>(object, kProperties, members) ||
      Is<host::Property>(object, kProperty, members) ||
      Is<host::CodeModule>(object, kCodeModule, members) ||
      Is<host::CodePane>(object, kCodePane, members) ||
      Is<host::Window>(object, kWindow, members) || Is<host::Windows>(object, kWindows, members) ||
      Is<host::AddIn>(object, kAddIn, members) ||
      Is<host::CommandBars>(object, kCommandBars, members) ||
      Is<host::CommandBar>(object, kCommandBar, members) ||
      Is<host::CommandBarControls>(object, kCommandBarControls, members) ||
      Is<host::CommandBarControl>(object, kCommandBarControl, members) ||
      Is<host::Events>(object, kEvents, members);
  return members;
}

}  // namespace trevlin::testing
