// The registration table and its loop.
#include "win/server/registration.h"

#include "host/registration.h"
#include "win/com/guid.h"
#include "win/com/utf16.h"
#include "win/server/class_ids.h"

namespace trevlin::win {

namespace {

constexpr std::string_view kCurrentUser = "HKEY_CURRENT_USER\\";
// CATID_Control: the document class is an ActiveX control.
constexpr wchar_t kControlCategory[] = L"{40FC6ED4-2438-11CF-A3DB-080036F12502}";
// OLEMISC_RECOMPOSEONRESIZE | CANTLINKINSIDE | INSIDEOUT | ACTIVATEWHENVISIBLE |
// SETCLIENTSITEFIRST.
constexpr wchar_t kControlMiscStatus[] = L"131473";
constexpr bool kIs64Bit = sizeof(void*) == 8;

std::wstring Wide(std::string_view text) {
  return Utf16FromUtf8(text);
}

RegistryEntry Text(std::wstring key, std::wstring name, std::wstring text, bool owned = false) {
  return {std::move(key), std::move(name), REG_SZ, std::move(text), 0, owned};
}
RegistryEntry Number(std::wstring key, std::wstring name, DWORD number) {
  return {std::move(key), std::move(name), REG_DWORD, {}, number, false};
}
RegistryEntry Key(std::wstring key, bool owned = false) {
  return {std::move(key), {}, REG_NONE, {}, 0, owned};
}

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// Type library versions are hexadecimal in the registry, as RegisterTypeLib writes them.
std::wstring LibraryVersionKey() {
  wchar_t text[32];
  wsprintfW(text, L"%x.%x", host::kTypeLibrary.majorVersion, host::kTypeLibrary.minorVersion);
  return text;
}

HRESULT HResultOfStatus(LSTATUS status) {
  return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(status));
}

HRESULT Write(const RegistryEntry& entry) {
  HKEY key = nullptr;
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, entry.key.c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return HResultOfStatus(status);
  const wchar_t* name = entry.name.empty() ? nullptr : entry.name.c_str();
  if (entry.type == REG_SZ) {
    status = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(entry.text.c_str()),
                            static_cast<DWORD>((entry.text.size() + 1) * sizeof(wchar_t)));
  } else if (entry.type == REG_DWORD) {
    status = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&entry.number),
                            sizeof entry.number);
  }
  RegCloseKey(key);
  return HResultOfStatus(status);
}

}  // namespace

std::wstring AddinsKey() {
  std::string_view root = host::kAddinRecord.registryRoot;
  if (root.starts_with(kCurrentUser)) root.remove_prefix(kCurrentUser.size());
  return Wide(root) + (kIs64Bit ? L"\\Addins64" : L"\\Addins");
}

std::vector<RegistryEntry> RegistrationEntries(const std::wstring& modulePath) {
  const std::wstring classes = L"Software\\Classes\\";
  const std::wstring libraryId = GuidString(kLibraryId);
  const std::wstring version = std::to_wstring(host::kTypeLibrary.majorVersion) + L"." +
                               std::to_wstring(host::kTypeLibrary.minorVersion);
  std::vector<RegistryEntry> entries;

  for (const host::ClassInfo& info : host::kClasses) {
    const std::wstring progId = Wide(info.progId);
    const std::wstring clsid = Wide(info.classGuid);
    const std::wstring key = classes + L"CLSID\\" + clsid;
    entries.push_back(Text(key, {}, progId, true));
    entries.push_back(Text(key + L"\\InprocServer32", {}, modulePath));
    entries.push_back(Text(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment"));
    entries.push_back(Text(key + L"\\ProgID", {}, progId));
    entries.push_back(Text(key + L"\\TypeLib", {}, libraryId));
    entries.push_back(Text(key + L"\\Version", {}, version));
    if (info.progId == host::kDocumentProgId) {
      entries.push_back(Key(key + L"\\Control"));
      entries.push_back(Text(key + L"\\MiscStatus", {}, L"0"));
      entries.push_back(Text(key + L"\\MiscStatus\\1", {}, kControlMiscStatus));
      entries.push_back(Key(key + L"\\Implemented Categories\\" + kControlCategory));
    }
    entries.push_back(Text(classes + progId, {}, Wide(info.name), true));
    entries.push_back(Text(classes + progId + L"\\CLSID", {}, clsid));
  }

  // Hand-written, for this user only: RegisterTypeLibForUser would also register the interfaces,
  // among them the editor's IDTExtensibility2, which belongs to another library.
  const std::wstring library = classes + L"TypeLib\\" + libraryId;
  const std::wstring libraryVersion = library + L"\\" + LibraryVersionKey();
  entries.push_back(Key(library, true));
  entries.push_back(Text(libraryVersion, {}, Wide(host::kTypeLibrary.helpString)));
  entries.push_back(Text(libraryVersion + L"\\FLAGS", {}, L"0"));
  entries.push_back(Text(libraryVersion + L"\\HELPDIR", {}, FolderOf(modulePath)));
  entries.push_back(
      Text(libraryVersion + (kIs64Bit ? L"\\0\\win64" : L"\\0\\win32"), {}, modulePath));

  const std::wstring addin = AddinsKey() + L"\\" + Wide(host::kAddinRecord.progId);
  entries.push_back(Text(addin, L"FriendlyName", Wide(host::kAddinRecord.friendlyName), true));
  entries.push_back(Text(addin, L"Description", Wide(host::kAddinRecord.description)));
  entries.push_back(
      Number(addin, L"LoadBehavior", static_cast<DWORD>(host::kAddinRecord.loadBehavior)));
  entries.push_back(
      Number(addin, L"CommandLineSafe", static_cast<DWORD>(host::kAddinRecord.commandLineSafe)));
  return entries;
}

HRESULT RegisterForUser(const std::wstring& modulePath) {
  for (const RegistryEntry& entry : RegistrationEntries(modulePath)) {
    if (const HRESULT result = Write(entry); FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT UnregisterForUser() {
  HRESULT result = S_OK;
  const std::vector<RegistryEntry> entries = RegistrationEntries(L"");
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!it->owned) continue;
    const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, it->key.c_str());
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) {
      RegDeleteKeyW(HKEY_CURRENT_USER, it->key.c_str());
      continue;
    }
    if (SUCCEEDED(result)) result = HResultOfStatus(status);
  }
  return result;
}

}  // namespace trevlin::win
