// The DLL as the editor gets it, in order: registered for the current user by regsvr32 (from a
// folder with spaces and non-ASCII letters), created by ProgID, connected to the simulated editor
// over COM and disconnected, then unregistered with nothing of it left in the registry.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/registration.h"
#include "runtime/hresult.h"
#include "tests/contract/object_model_fixture.h"
#include "tests/win/box_answerer.h"
#include "tests/win/com_editor/editor_exposure.h"
#include "tests/win/dll_registration.h"
#include "trevlin_h.h"
#include "win/com/bstr.h"
#include "win/com/com_class.h"
#include "win/com/guid.h"
#include "win/com/utf16.h"
#include "win/control/document_identity.h"
#include "win/server/class_ids.h"
#include "win/server/registration.h"

namespace trevlin::testing {
namespace {

using win::ComPtr;

// Every value and subkey below key, as text, in the registry's order.
std::string Dump(HKEY root, const std::wstring& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return "(none)";
  std::string text = win::Utf8FromUtf16(key) + "\n";
  wchar_t name[256];
  BYTE data[2048];
  for (DWORD i = 0;; ++i) {
    DWORD nameSize = 256, dataSize = sizeof data, type = 0;
    if (RegEnumValueW(opened, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
      break;
    text += "  " + win::Utf8FromUtf16(name) + "=" + std::to_string(type) + ":" +
            std::string(reinterpret_cast<char*>(data), dataSize) + "\n";
  }
  for (DWORD i = 0;; ++i) {
    DWORD nameSize = 256;
    if (RegEnumKeyExW(opened, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    text += Dump(root, key + L"\\" + name);
  }
  RegCloseKey(opened);
  return text;
}

std::string DumpRegistration(const std::wstring& dll) {
  std::string text;
  for (const win::RegistryEntry& entry : win::RegistrationEntries(dll)) {
    if (entry.owned) text += Dump(HKEY_CURRENT_USER, entry.key);
  }
  return text;
}

// An add-in instance object as the editor hands one over.
class TestAddIn : public host::AddIn {
 public:
  std::string ProgId() override { return std::string(host::kConnectProgId); }
};

// An outer object for the control's aggregate: its own IUnknown only, as a container's extender
// starts.
class Outer : public win::ComClass<Outer, IUnknown> {
 public:
  static constexpr win::InterfaceEntry kInterfaces[] = {win::Answers<Outer, IUnknown>()};
};

class DllTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"Trevlin Prüfung Ωmega";
    CreateDirectoryW(folder_.c_str(), nullptr);
    dll_ = folder_ + L"\\" + BuiltDll().substr(BuiltDll().find_last_of(L'\\') + 1);
    ASSERT_TRUE(CopyFileW(BuiltDll().c_str(), dll_.c_str(), FALSE)) << win::Utf8FromUtf16(dll_);
  }
  static void TearDownTestSuite() {
    DeleteFileW(dll_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  static inline std::wstring folder_;
  static inline std::wstring dll_;
};

constexpr wchar_t kSibling[] = L"Other.Addin";

TEST_F(DllTest, RegistersForTheCurrentUserOnly) {
  // Another add-in's key in the same list, which must survive the round trip.
  HKEY sibling = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (win::AddinsKey() + L"\\" + kSibling).c_str(), 0,
                            nullptr, 0, KEY_SET_VALUE, nullptr, &sibling, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(sibling, L"FriendlyName", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"Other"), 12);
  RegCloseKey(sibling);

  ASSERT_EQ(RunProgram(L"regsvr32.exe /s /n /i:user " + Quoted(dll_)), 0u);

  const auto value = [](const std::wstring& key, const wchar_t* name) {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name,
                                        RRF_RT_REG_SZ | RRF_RT_REG_DWORD, nullptr, data, &size);
    if (status != ERROR_SUCCESS) return std::string("(missing)");
    const bool number =
        name && (wcscmp(name, L"LoadBehavior") == 0 || wcscmp(name, L"CommandLineSafe") == 0);
    DWORD dword = 0;
    std::memcpy(&dword, data, sizeof dword);
    return number ? std::to_string(dword) : win::Utf8FromUtf16(data);
  };
  const std::wstring connect =
      L"Software\\Classes\\CLSID\\" + win::Utf16FromUtf8(host::kClasses[0].classGuid);
  const std::wstring document =
      L"Software\\Classes\\CLSID\\" + win::Utf16FromUtf8(host::kClasses[1].classGuid);
  const std::wstring addin = win::AddinsKey() + L"\\Trevlin.Connect";
  EXPECT_EQ(value(connect + L"\\InprocServer32", nullptr), win::Utf8FromUtf16(dll_));
  EXPECT_EQ(value(connect + L"\\InprocServer32", L"ThreadingModel"), "Apartment");
  EXPECT_EQ(value(connect + L"\\ProgID", nullptr), "Trevlin.Connect");
  EXPECT_EQ(value(L"Software\\Classes\\Trevlin.Connect\\CLSID", nullptr),
            host::kClasses[0].classGuid);
  EXPECT_EQ(value(L"Software\\Classes\\Trevlin.docTrevlin\\CLSID", nullptr),
            host::kClasses[1].classGuid);
  EXPECT_EQ(value(document + L"\\MiscStatus\\1", nullptr), "131473");
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, document + L"\\Implemented Categories"),
            win::Utf8FromUtf16(document) + "\\Implemented Categories\n" +
                win::Utf8FromUtf16(document) +
                "\\Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}\n");
  EXPECT_EQ(value(addin, L"FriendlyName"), "TrevlinOffice");
  EXPECT_EQ(value(addin, L"Description"), "Created by QelSoft");
  EXPECT_EQ(value(addin, L"LoadBehavior"), "1");
  EXPECT_EQ(value(addin, L"CommandLineSafe"), "0");
  EXPECT_EQ(win::AddinsKey(), sizeof(void*) == 8 ? L"Software\\Microsoft\\VBA\\VBE\\6.0\\Addins64"
                                                 : L"Software\\Microsoft\\VBA\\VBE\\6.0\\Addins");
  // Every entry of the table, read back as written.
  for (const win::RegistryEntry& entry : win::RegistrationEntries(dll_)) {
    if (entry.type == REG_SZ) {
      EXPECT_EQ(value(entry.key, entry.name.empty() ? nullptr : entry.name.c_str()),
                win::Utf8FromUtf16(entry.text))
          << win::Utf8FromUtf16(entry.key + L" " + entry.name);
    }
  }

  const std::string once = DumpRegistration(dll_);
  ASSERT_EQ(RunProgram(L"regsvr32.exe /s /n /i:user " + Quoted(dll_)), 0u);
  EXPECT_EQ(DumpRegistration(dll_), once) << "registering twice is registering once";
  EXPECT_NE(RunProgram(L"regsvr32.exe /s /n /i:machine " + Quoted(dll_)), 0u)
      << "a scope other than the user's is refused";
}

TEST_F(DllTest, TheConnectClassIsCreatedByProgId) {
  ASSERT_TRUE(MirrorClasses());
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(L"Trevlin.Connect", &clsid), S_OK);
  EXPECT_TRUE(IsEqualCLSID(clsid, win::kConnectClassId));
  ComPtr<IDTExtensibility2> connect;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IDTExtensibility2),
                             connect.PutVoid()),
            S_OK);
  ComPtr<IDispatch> dispatch = connect.As<IDispatch>();
  ASSERT_TRUE(dispatch);
  const wchar_t* names[] = {L"OnConnection", L"OnDisconnection", L"OnAddInsUpdate",
                            L"OnStartupComplete", L"OnBeginShutdown"};
  for (DISPID expected = 1; const wchar_t* name : names) {
    DISPID dispid = 0;
    auto* asked = const_cast<LPOLESTR>(name);
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, &asked, 1, 0, &dispid), S_OK);
    EXPECT_EQ(dispid, expected++);
  }
  EXPECT_TRUE(connect.As<IUnknown>().get() == dispatch.As<IUnknown>().get());
  EXPECT_TRUE(ComPtr<IDispatch>(dispatch).As<IUnknown>());
  // The tool window's control is made for a connected add-in only: there is none yet.
  ComPtr<IUnknown> document;
  const HRESULT documentClass = CoCreateInstance(
      win::kDocumentClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, document.PutVoid());
  EXPECT_EQ(documentClass, HResultOfErrorNumber(err::kCannotCreateObject));
  EXPECT_FALSE(document);
}

TEST_F(DllTest, ConnectsToTheEditorOverComAndLetsGoOfItAll) {
  auto editor = std::make_unique<sim::Editor>();
  OpenContractFixture(*editor);
  auto exposure = EditorExposure::Create();
  exposure->SetMainWindow([&] { return Ref<host::Window>(editor->MainWindow()); });
  ComPtr<IDispatch> vbe = exposure->Expose(editor->VBE());
  ComPtr<IDispatch> addIn = exposure->Expose(MakeRef<TestAddIn>());
  BoxAnswerer boxes;

  ComPtr<IDTExtensibility2> connect;
  ASSERT_EQ(CoCreateInstance(win::kConnectClassId, nullptr, CLSCTX_INPROC_SERVER,
                             __uuidof(IDTExtensibility2), connect.PutVoid()),
            S_OK);
  SAFEARRAY* custom = nullptr;
  ASSERT_EQ(connect->OnConnection(vbe.get(), host::ext_cm_AfterStartup, addIn.get(), &custom),
            S_OK);

  Ref<sim::SimCommandBarControl> item = editor->Control("Add-Ins", {"Qel Trevlin"});
  ASSERT_TRUE(item) << editor->dump();

  // With an add-in connected the control can be made, also aggregated: then only its inner
  // unknown is asked for, its interfaces answer for the outer object, and its private interface
  // names the site whose identity is the outer object's.
  {
    auto outer = win::MakeComObject<Outer>();
    ComPtr<IUnknown> inner;
    EXPECT_EQ(CoCreateInstance(win::kDocumentClassId, outer.get(), CLSCTX_INPROC_SERVER,
                               IID_IOleObject, inner.PutVoid()),
              E_NOINTERFACE);
    ASSERT_EQ(CoCreateInstance(win::kDocumentClassId, outer.get(), CLSCTX_INPROC_SERVER,
                               IID_IUnknown, inner.PutVoid()),
              S_OK);
    ComPtr<IOleObject> control;
    ASSERT_EQ(inner->QueryInterface(IID_IOleObject, control.PutVoid()), S_OK);
    EXPECT_EQ(control.As<IUnknown>().get(), static_cast<IUnknown*>(outer.get()))
        << "the aggregate's identity is the outer object's";
    control.Reset();
    ComPtr<ITrevlinDocumentControl> named;
    ASSERT_EQ(inner->QueryInterface(__uuidof(ITrevlinDocumentControl), named.PutVoid()), S_OK);
    ULONG_PTR site = 0;
    EXPECT_EQ(named->SiteIdentity(&site), S_OK);
    EXPECT_EQ(site, reinterpret_cast<ULONG_PTR>(static_cast<IUnknown*>(outer.get())));
  }
  // This editor has no container for tool windows: its CreateToolWindow finds no control to
  // make, and the add-in reports that in a real box, which the answerer read and closed.
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].title, "Trevlin");
  EXPECT_EQ(boxes.boxes()[0].text,
            "VBE.Connect.TrevlinToolWindowCreate(30) -> 429: ActiveX component can't create "
            "object: Trevlin.docTrevlin");

  // The click reaches the add-in through the connection point: its menu command makes the
  // window that failed, which fails again (seen by the fault that fires), the same failure is
  // not shown twice, and nothing fails back to the editor.
  editor->faults().Arm("Windows", "CreateToolWindow", 429, 1, {}, "VBE");
  editor->UserClick(item);
  EXPECT_EQ(editor->faults().Fired("Windows", "CreateToolWindow"), 1);
  EXPECT_TRUE(editor->Failures().empty());
  EXPECT_EQ(boxes.boxes().size(), 1u);

  ASSERT_EQ(connect->OnDisconnection(host::ext_dm_UserClosed, &custom), S_OK);
  EXPECT_FALSE(editor->Control("Add-Ins", {"Qel Trevlin"})) << "the menu item is removed";
  editor->faults().Clear();
  editor->faults().Arm("Windows", "CreateToolWindow", 429, 1, {}, "VBE");
  editor->UserClick(item);
  EXPECT_EQ(editor->faults().Fired("Windows", "CreateToolWindow"), 0)
      << "nothing hears the click any more";

  vbe.Reset();
  addIn.Reset();
  EXPECT_EQ(exposure->live(), 0u) << "the add-in holds none of the editor's objects";
  ASSERT_NE(GetModuleHandleW(dll_.c_str()), nullptr) << "the DLL is loaded from its folder";
  connect.Reset();
  CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_EQ(GetModuleHandleW(dll_.c_str()), nullptr) << "the DLL was unloaded";
}

TEST_F(DllTest, UnregisteringLeavesNothingOfTrevlin) {
  RemoveMirroredClasses();
  ASSERT_EQ(RunProgram(L"regsvr32.exe /s /u /n /i:user " + Quoted(dll_)), 0u);

  const std::wstring exported = folder_ + L"\\registry.reg";
  std::string all;
  for (const wchar_t* root : {L"HKCU", L"HKLM"}) {
    DeleteFileW(exported.c_str());
    ASSERT_EQ(
        RunProgram(L"reg.exe export " + std::wstring(root) + L" " + Quoted(exported) + L" /y"), 0u);
    std::ifstream file(std::filesystem::path(exported), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string raw = bytes.str();
    // reg export writes UTF-16: the ASCII names are found with their zero bytes dropped.
    for (char c : raw) {
      if (c != '\0') all += c;
    }
  }
  DeleteFileW(exported.c_str());
  ASSERT_GT(all.size(), 10000u) << "the export read the registry";
  std::vector<std::string> names = {std::string(host::kTypeLibrary.guid),
                                    std::string(host::kAddinRecord.friendlyName)};
  for (const host::ClassInfo& info : host::kClasses) {
    names.emplace_back(info.classGuid);
    names.emplace_back(info.interfaceGuid);
    names.emplace_back(info.progId);
  }
  for (const std::string& name : names) {
    EXPECT_EQ(all.find(name), std::string::npos) << name << " is left in the registry";
  }
  EXPECT_NE(all.find(win::Utf8FromUtf16(kSibling)), std::string::npos)
      << "another add-in's key survives";
  RegDeleteTreeW(HKEY_CURRENT_USER, (win::AddinsKey() + L"\\" + kSibling).c_str());
}

}  // namespace
}  // namespace trevlin::testing
