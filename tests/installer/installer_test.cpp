// The setup program in a fresh Wine prefix, in the order a user meets it: a failed setup that
// leaves nothing, an install (files, registration, the entry in the installed programs; the class
// created by ProgID from a client of each width), a newer version over an older one and the same
// one again keeping one registration, a failed upgrade that gives the installed version back, an
// open Office holding a DLL, an uninstall that leaves nothing and a second one that is harmless,
// and the portable zip's two commands. They run as a 64-bit program in a 64-bit prefix, where
// setup registers both DLLs, and as a 32-bit one in a 32-bit prefix, where it registers one.
//
// The kit, the folder TREVLIN_INSTALLER_KIT names (scripts/test prepares it), holds:
//   Trevlin-setup.exe              the release's setup
//   Trevlin-previous-setup.exe     the same DLLs as an older version
//   Trevlin-broken32-setup.exe     the release with a Trevlin32.dll that is no DLL
//   Trevlin-broken64-setup.exe     the same with Trevlin64.dll: on 64-bit Windows its
//                                  registration fails after the 32-bit one worked
//   Trevlin32.dll, Trevlin64.dll   the release's DLLs
//   portable\                      the portable zip, unpacked
//   client32.exe, client64.exe     tests/installer/com_client.cpp, of each width
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/registration.h"
#include "tests/installer/class_mirror.h"
#include "tests/installer/held_dll.h"
#include "tests/installer/process_tree.h"
#include "tests/installer/registration_keys.h"
#include "tests/installer/registry_scan.h"
#include "win/com/utf16.h"
#include "win/windows_api.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;
using win::Utf16FromUtf8;
using win::Utf8FromUtf16;

// setup's exit codes, as installer/trevlin.nsi gives them.
constexpr DWORD kSetupDone = 0;
constexpr DWORD kSetupUndone = 2;
constexpr DWORD kSetupInUse = 3;

bool On64BitWindows() {
  BOOL wow64 = FALSE;
  return sizeof(void*) == 8 || (IsWow64Process(GetCurrentProcess(), &wow64) && wow64);
}

// The widths of the DLLs setup installs: the 64-bit one on 64-bit Windows only.
std::vector<std::wstring> Widths() {
  if (On64BitWindows()) return {L"32", L"64"};
  return {L"32"};
}

std::wstring Dll(const std::wstring& width) {
  return L"Trevlin" + width + L".dll";
}

std::set<std::string> InstalledFiles() {
  std::set<std::string> files = {"uninstall.exe", "README.txt", "LICENSE.txt"};
  for (const std::wstring& width : Widths()) files.insert(Utf8FromUtf16(Dll(width)));
  return files;
}

// The setup whose last DLL to register is no DLL, so that a registration that worked is undone.
std::wstring BrokenSetup() {
  return L"Trevlin-broken" + Widths().back() + L"-setup.exe";
}

std::wstring Environment(const wchar_t* name) {
  wchar_t value[MAX_PATH * 2] = {};
  const DWORD size = GetEnvironmentVariableW(name, value, MAX_PATH * 2);
  return size > 0 && size < MAX_PATH * 2 ? value : L"";
}

// A file of the kit, as Wine sees the Unix file system (drive Z:).
std::wstring Kit(const std::wstring& name) {
  std::wstring path = Environment(L"TREVLIN_INSTALLER_KIT");
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path + L"\\" + name;
}

std::wstring InstallFolder() {
  return Environment(L"LOCALAPPDATA") + L"\\Programs\\Trevlin";
}

std::wstring Installed(const std::wstring& name) {
  return InstallFolder() + L"\\" + name;
}

std::optional<std::wstring> ReadText(const std::wstring& key, const wchar_t* name) {
  wchar_t data[2048] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, data, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return data;
}

std::optional<DWORD> ReadNumber(const std::wstring& key, const wchar_t* name) {
  DWORD data = 0, size = sizeof data;
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &data, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return data;
}

std::string Shown(const std::optional<std::wstring>& text) {
  return text ? Utf8FromUtf16(*text) : "(missing)";
}

std::string Bytes(const std::wstring& path) {
  std::ifstream file(fs::path(path), std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The names of the files in a folder, sorted; none when it does not exist.
std::set<std::string> FilesIn(const std::wstring& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(folder), error)) {
    names.insert(Utf8FromUtf16(entry.path().filename().wstring()));
  }
  return names;
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A string of the file's version resource (FileVersion, ProductVersion ...), in its first language.
std::string VersionString(const std::wstring& path, const wchar_t* name) {
  DWORD ignored = 0;
  std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), &ignored));
  if (block.empty() ||
      !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) {
    return "(no version resource)";
  }
  WORD* language = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&language), &size) ||
      size < 2 * sizeof(WORD)) {
    return "(no translation)";
  }
  wchar_t query[128];
  wsprintfW(query, L"\\StringFileInfo\\%04x%04x\\%ls", language[0], language[1], name);
  wchar_t* value = nullptr;
  if (!VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &size)) {
    return "(no " + Utf8FromUtf16(name) + ")";
  }
  return Utf8FromUtf16(value);
}

// Every name the add-in leaves in the registry: its GUIDs, and "Trevlin", which its ProgIDs,
// its record in the editor's list, the entry and the install folder all contain.
std::vector<std::string> Needles() {
  std::vector<std::string> needles = {"Trevlin", std::string(host::kTypeLibrary.guid)};
  for (const host::ClassInfo& info : host::kClasses) {
    needles.emplace_back(info.classGuid);
    needles.emplace_back(info.interfaceGuid);
  }
  return needles;
}

// Where a registration could reach HKLM: the class, interface and type library keys of both
// views (Wine's RegisterTypeLibForUser writes there, and so does the tests' ClassMirror), the
// editor's add-in lists and the machine's installed programs.
std::vector<std::wstring> MachineKeys() {
  std::vector<std::wstring> keys = {
      L"Software\\Microsoft\\VBA", L"Software\\Wow6432Node\\Microsoft\\VBA",
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Trevlin",
      L"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Trevlin"};
  for (const std::wstring classes : {L"Software\\Classes\\", L"Software\\Classes\\Wow6432Node\\",
                                     L"Software\\Wow6432Node\\Classes\\"}) {
    keys.push_back(classes + L"TypeLib\\" + Utf16FromUtf8(host::kTypeLibrary.guid));
    for (const host::ClassInfo& info : host::kClasses) {
      keys.push_back(classes + L"CLSID\\" + Utf16FromUtf8(info.classGuid));
      keys.push_back(classes + L"Interface\\" + Utf16FromUtf8(info.interfaceGuid));
      keys.push_back(classes + Utf16FromUtf8(info.progId));
    }
  }
  return keys;
}

// All of HKCU and the places of HKLM above: what the tests compare from one step to the next.
// The whole of HKLM is walked once, after the uninstall, since that takes seconds.
RegistryTraces Traces() {
  return FindInRegistry(Needles(), MachineKeys());
}

// Each width's record in the editor's list of add-ins, and its DLL in folder named in the type
// library's key; no 64-bit record on 32-bit Windows.
void ExpectRegisteredFrom(const std::wstring& folder) {
  const std::wstring connect = Utf16FromUtf8(host::kConnectProgId);
  for (const std::wstring& width : Widths()) {
    const std::wstring record = kAddins + (width == L"64" ? L"64\\" : L"\\") + connect;
    EXPECT_EQ(Shown(ReadText(record, L"FriendlyName")), host::kAddinRecord.friendlyName)
        << Utf8FromUtf16(record);
    EXPECT_EQ(Shown(ReadText(LibraryKey() + L"\\0\\win" + width, nullptr)),
              Utf8FromUtf16(folder + L"\\" + Dll(width)));
  }
  HKEY record64 = nullptr;
  if (!On64BitWindows() && RegOpenKeyExW(HKEY_CURRENT_USER, (kAddins + L"64\\" + connect).c_str(),
                                         0, KEY_READ, &record64) == ERROR_SUCCESS) {
    RegCloseKey(record64);
    ADD_FAILURE() << "a 64-bit record on 32-bit Windows";
  }
}

// A value the registration owns, which removing that registration takes away with its key.
void MarkTheRegistration() {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, ConnectClassKey().c_str(), 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  RegSetValueExW(key, L"LeftBehind", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"yes"), 8);
  RegCloseKey(key);
}

TreeExit RunSetupTree(const std::wstring& setup) {
  const TreeExit exit = RunTree(Quoted(Kit(setup)) + L" /S", true);
  EXPECT_TRUE(exit.finished) << Utf8FromUtf16(setup) << " did not end";
  return exit;
}

DWORD RunSetup(const std::wstring& setup) {
  return RunSetupTree(setup).first;
}

// The uninstaller as the installed programs' list runs it quietly. The code that counts is that
// of the program started, as a script or a deployment tool sees it; what it starts afterwards
// (the copy that deletes it) is waited for too.
TreeExit RunQuietUninstall() {
  const std::optional<std::wstring> command = ReadText(kEntryKey, L"QuietUninstallString");
  EXPECT_TRUE(command) << "no quiet uninstall string";
  if (!command) return {};
  const TreeExit exit = RunTree(*command, true);
  EXPECT_TRUE(exit.finished) << "the uninstaller did not end";
  return exit;
}

class SetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Wine starts its desktop process for the first program that asks for the desktop: this one,
    // not a setup in a job, which would then never end.
    ASSERT_TRUE(GetDesktopWindow());
    ASSERT_FALSE(Environment(L"TREVLIN_INSTALLER_KIT").empty())
        << "TREVLIN_INSTALLER_KIT names no kit: run these tests through scripts/test";
    for (const std::wstring& name :
         {std::wstring(L"Trevlin-setup.exe"), std::wstring(L"Trevlin-previous-setup.exe"),
          BrokenSetup(), std::wstring(L"client32.exe"), std::wstring(L"client64.exe")}) {
      ASSERT_TRUE(Exists(Kit(name))) << Utf8FromUtf16(Kit(name)) << " is missing";
    }
  }

  // The installed files are the release's, with its version.
  static void ExpectTheReleaseInstalled() {
    EXPECT_EQ(FilesIn(InstallFolder()), InstalledFiles());
    for (const std::wstring& width : Widths()) {
      const std::wstring dll = Dll(width);
      EXPECT_TRUE(Bytes(Installed(dll)) == Bytes(Kit(dll))) << Utf8FromUtf16(dll) << " differs";
      EXPECT_EQ(VersionString(Installed(dll), L"FileVersion"), TREVLIN_VERSION);
    }
  }

  // What the first install found, kept for those after it.
  static inline RegistryTraces installed_;
  static inline std::wstring savedUninstaller_;
};

TEST_F(SetupTest, AFailedSetupLeavesNothingWhereNothingWas) {
  ASSERT_EQ(Describe(Traces()), Describe({})) << "the prefix is not fresh";
  EXPECT_EQ(RunSetup(BrokenSetup()), kSetupUndone);
  EXPECT_EQ(Describe(Traces()), Describe({}));
  EXPECT_FALSE(Exists(InstallFolder()));
}

TEST_F(SetupTest, InstallsTheFilesTheRegistrationAndTheEntry) {
  ASSERT_EQ(RunSetup(L"Trevlin-previous-setup.exe"), kSetupDone);
  ExpectTheReleaseInstalled();

  const std::wstring connect = Utf16FromUtf8(host::kConnectProgId);
  const std::wstring uninstaller = Quoted(Installed(L"uninstall.exe"));
  struct Expected {
    std::wstring key;
    const wchar_t* name;
    std::wstring text;
  };
  std::vector<Expected> table = {
      {kClasses + connect + L"\\CLSID", nullptr, Utf16FromUtf8(host::kClasses[0].classGuid)},
      // One key for both widths under Wine, the last registration's (see ClassMirror).
      {ConnectClassKey() + L"\\InprocServer32", nullptr, Installed(Dll(Widths().back()))},
      {kEntryKey, L"DisplayName", L"Trevlin"},
      {kEntryKey, L"Publisher", L"QelSoft"},
      {kEntryKey, L"HelpLink", Installed(L"README.txt")},
      {kEntryKey, L"DisplayVersion",
       Utf16FromUtf8(VersionString(Kit(L"Trevlin-previous-setup.exe"), L"ProductVersion"))},
      {kEntryKey, L"InstallLocation", InstallFolder()},
      {kEntryKey, L"UninstallString", uninstaller},
      {kEntryKey, L"QuietUninstallString", uninstaller + L" /S"},
  };
  ExpectRegisteredFrom(InstallFolder());
  for (const Expected& row : table) {
    EXPECT_EQ(Shown(ReadText(row.key, row.name)), Utf8FromUtf16(row.text))
        << Utf8FromUtf16(row.key) << " " << (row.name ? Utf8FromUtf16(row.name) : "@");
  }
  EXPECT_EQ(ReadNumber(kEntryKey, L"NoModify"), 1u);
  // The readme is the first run's in short, with the names the user meets; the licence is MIT's.
  const std::string readme = Bytes(Installed(L"README.txt"));
  for (const char* name : {"Qel Trevlin", "TrevlinOffice", "Created by QelSoft", "Add-In Manager",
                           "Alt+F11", "\r\n"}) {
    EXPECT_NE(readme.find(name), std::string::npos) << "README.txt lacks " << name;
  }
  EXPECT_EQ(readme.find("@VERSION@"), std::string::npos);
  EXPECT_EQ(Bytes(Installed(L"LICENSE.txt")).rfind("MIT License", 0), 0u);
  EXPECT_EQ(ReadNumber(kEntryKey, L"NoRepair"), 1u);
  uintmax_t bytes = 0;
  for (const std::string& file : InstalledFiles()) {
    bytes += fs::file_size(fs::path(Installed(Utf16FromUtf8(file))));
  }
  const DWORD kilobytes = ReadNumber(kEntryKey, L"EstimatedSize").value_or(0);
  EXPECT_NEAR(kilobytes, bytes / 1024.0, 3.0) << "EstimatedSize is the files' size in KB";

  installed_ = Traces();
  EXPECT_GE(installed_.size(), table.size()) << Describe(installed_);
}

TEST_F(SetupTest, TheClassIsCreatedByProgIdFromEachWidth) {
  ClassMirror mirror;
  ASSERT_EQ(mirror.failure(), "");
  for (const std::wstring& width : Widths()) {
    EXPECT_EQ(RunProgram(Quoted(Kit(L"client" + width + L".exe")) + L" create " +
                         Quoted(Installed(Dll(width)))),
              0u)
        << Utf8FromUtf16(width) << "-bit client";
  }
}

TEST_F(SetupTest, ANewerVersionReplacesTheOlderInPlace) {
  MarkTheRegistration();
  ASSERT_EQ(RunSetup(L"Trevlin-setup.exe"), kSetupDone);
  ExpectTheReleaseInstalled();
  EXPECT_EQ(Shown(ReadText(kEntryKey, L"DisplayVersion")), TREVLIN_VERSION);

  // All as before but the version: the mark went with the old registration, removed first.
  RegistryTraces expected = installed_;
  std::string& entry = expected["HKCU\\" + Utf8FromUtf16(kEntryKey)];
  const std::string previous =
      "DisplayVersion = " + VersionString(Kit(L"Trevlin-previous-setup.exe"), L"ProductVersion");
  ASSERT_NE(entry.find(previous), std::string::npos) << entry;
  entry.replace(entry.find(previous), previous.size(),
                std::string("DisplayVersion = ") + TREVLIN_VERSION);
  installed_ = Traces();
  EXPECT_EQ(Describe(installed_), Describe(expected));
}

TEST_F(SetupTest, TheSameVersionAgainKeepsOneRegistration) {
  MarkTheRegistration();
  ASSERT_EQ(RunSetup(L"Trevlin-setup.exe"), kSetupDone);
  ExpectTheReleaseInstalled();
  EXPECT_EQ(Describe(Traces()), Describe(installed_));
}

TEST_F(SetupTest, AFailedUpgradeGivesTheInstalledVersionBack) {
  EXPECT_EQ(RunSetup(BrokenSetup()), kSetupUndone);
  ExpectTheReleaseInstalled();
  EXPECT_EQ(Describe(Traces()), Describe(installed_));
}

TEST_F(SetupTest, AnOpenOfficeStopsSetupAndUninstallAndChangesNothing) {
  for (const std::wstring& width : Widths()) {
    SCOPED_TRACE(Utf8FromUtf16(width) + "-bit Office");
    HeldDll office(Kit(L"client" + width + L".exe"), Installed(Dll(width)));
    ASSERT_TRUE(office.held());
    const TreeExit setup = RunSetupTree(L"Trevlin-setup.exe");
    EXPECT_EQ(setup.first, kSetupInUse);
    const TreeExit uninstall = RunQuietUninstall();
    EXPECT_EQ(uninstall.first, kSetupInUse);
    EXPECT_EQ(uninstall.last, kSetupInUse) << "it started another process";
    // Silent, each says why on its standard error, naming the DLL.
    const std::string held = Utf8FromUtf16(Dll(width));
    for (const auto& [exit, what] :
         {std::pair{&setup, "was not installed"}, std::pair{&uninstall, "was not uninstalled"}}) {
      EXPECT_NE(exit->errors.find(what), std::string::npos) << exit->errors;
      EXPECT_NE(exit->errors.find(held + " is in use"), std::string::npos) << exit->errors;
    }
    ExpectTheReleaseInstalled();
    EXPECT_EQ(Describe(Traces()), Describe(installed_));
  }
}

TEST_F(SetupTest, UninstallLeavesNothingOfTrevlin) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  savedUninstaller_ = std::wstring(temp) + L"trevlin-uninstall-again.exe";
  ASSERT_TRUE(CopyFileW(Installed(L"uninstall.exe").c_str(), savedUninstaller_.c_str(), FALSE));

  const TreeExit exit = RunQuietUninstall();
  EXPECT_EQ(exit.first, kSetupDone);
  EXPECT_EQ(exit.last, kSetupDone);
  EXPECT_EQ(exit.errors, "");
  EXPECT_EQ(Describe(FindInWholeRegistry(Needles())), Describe({}));
  EXPECT_FALSE(Exists(InstallFolder())) << FilesIn(InstallFolder()).size() << " files left";
}

TEST_F(SetupTest, UninstallingAgainIsHarmlessAndKeepsOthersFiles) {
  ASSERT_FALSE(savedUninstaller_.empty());
  CreateDirectoryW(InstallFolder().c_str(), nullptr);
  ASSERT_TRUE(MoveFileW(savedUninstaller_.c_str(), Installed(L"uninstall.exe").c_str()));
  std::ofstream(fs::path(Installed(L"notes.txt"))) << "the user's";

  const TreeExit exit = RunTree(Quoted(Installed(L"uninstall.exe")) + L" /S");
  EXPECT_TRUE(exit.finished);
  EXPECT_EQ(exit.first, kSetupDone);
  EXPECT_EQ(exit.last, kSetupDone);
  EXPECT_EQ(Describe(Traces()), Describe({}));
  EXPECT_EQ(FilesIn(InstallFolder()), std::set<std::string>{"notes.txt"});
  DeleteFileW(Installed(L"notes.txt").c_str());
  RemoveDirectoryW(InstallFolder().c_str());
}

TEST_F(SetupTest, ThePortableCommandsRegisterAndUnregisterFromTheirFolder) {
  const std::wstring folder = Kit(L"portable");
  EXPECT_EQ(FilesIn(folder),
            (std::set<std::string>{"install.cmd", "uninstall.cmd", "README.txt", "LICENSE.txt",
                                   "Trevlin32.dll", "Trevlin64.dll"}));
  // Called as a script calls it, it ends by itself, with no key to wait for.
  const TreeExit scripted = RunTree(L"cmd.exe /c " + Quoted(folder + L"\\install.cmd"), true);
  ASSERT_EQ(scripted.first, 0u) << scripted.errors;
  ExpectRegisteredFrom(folder);

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("uninstall.cmd, run " + std::to_string(run));
    EXPECT_EQ(RunProgram(L"cmd.exe /c " + Quoted(folder + L"\\uninstall.cmd")), 0u);
    EXPECT_EQ(Describe(Traces()), Describe({}));
  }
}

}  // namespace
}  // namespace trevlin::testing
