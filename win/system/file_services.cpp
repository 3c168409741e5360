// Files with wide paths: existence, deletion, temporary folders, moves and recursive removal, with
// the language's file errors.
#include <string>

#include "runtime/error.h"
#include "win/com/utf16.h"
#include "win/system/win_system.h"

namespace trevlin::win {

namespace {

// As the language's file statements report them: the add-in's name as the source.
constexpr std::string_view kSource = kRuntimeSource;

DWORD Attributes(const std::wstring& path) {
  return GetFileAttributesW(path.c_str());
}
bool Exists(const std::wstring& path) {
  return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}
bool IsDirectory(const std::wstring& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring Folder(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"."
                                     : path.substr(0, slash == 2 && path[1] == L':' ? 3 : slash);
}

[[noreturn]] void RaiseFor(int32_t number, const std::wstring& path) {
  Raise(number, kSource, std::string(StandardDescription(number)) + ": " + Utf8FromUtf16(path));
}

// A refused call: 70 when access was denied, 75 for any other reason.
[[noreturn]] void RaiseLastError(const std::wstring& path) {
  const DWORD error = GetLastError();
  RaiseFor(error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                   error == ERROR_WRITE_PROTECT
               ? err::kPermissionDenied
               : err::kPathFileAccess,
           path);
}

// Relative paths from the process's current directory, as the language takes them.
std::wstring Resolve(std::string_view path) {
  const std::wstring given = Utf16FromUtf8(path);
  const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (size == 0) return given;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full.empty() ? given : full;
}

void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      // A link to a folder goes as a link, not with what it points at.
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
          !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveTree(path);
      } else {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
          SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        const bool removed = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                                 ? RemoveDirectoryW(path.c_str())
                                 : DeleteFileW(path.c_str());
        if (!removed) {
          FindClose(search);
          RaiseLastError(path);
        }
      }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  if (!RemoveDirectoryW(folder.c_str())) RaiseLastError(folder);
}

}  // namespace

bool WinSystem::FileExists(std::string_view path) {
  if (path.empty()) return false;
  const std::wstring file = Resolve(path);
  return Exists(file) && !IsDirectory(file);
}

void WinSystem::DeleteFile(std::string_view path) {
  const std::wstring file = Resolve(path);
  if (!Exists(file))
    RaiseFor(IsDirectory(Folder(file)) ? err::kFileNotFound : err::kPathNotFound, file);
  if (IsDirectory(file)) RaiseFor(err::kPathFileAccess, file);
  if (!DeleteFileW(file.c_str())) RaiseLastError(file);
}

std::string WinSystem::CreateTemporaryDirectory(std::string_view parent) {
  const std::wstring folder = Resolve(parent);
  if (!IsDirectory(folder)) RaiseFor(err::kPathNotFound, folder);
  constexpr int kMaxTries = 10000;
  for (int n = 1; n <= kMaxTries; ++n) {
    const std::wstring candidate = folder + L"\\Trevlin" + std::to_wstring(n) + L".tmp";
    if (CreateDirectoryW(candidate.c_str(), nullptr)) return Utf8FromUtf16(candidate);
    if (GetLastError() != ERROR_ALREADY_EXISTS) RaiseLastError(candidate);
  }
  RaiseFor(err::kPathFileAccess, folder);
}

void WinSystem::MoveFile(std::string_view from, std::string_view to) {
  const std::wstring source = Resolve(from);
  const std::wstring target = Resolve(to);
  if (!Exists(source) || IsDirectory(source)) RaiseFor(err::kFileNotFound, source);
  if (IsDirectory(target)) RaiseFor(err::kPathFileAccess, target);
  if (!IsDirectory(Folder(target))) RaiseFor(err::kPathNotFound, target);
  if (!MoveFileExW(source.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    RaiseLastError(source);
  }
}

void WinSystem::RemoveDirectory(std::string_view path) {
  const std::wstring folder = Resolve(path);
  if (!Exists(folder)) RaiseFor(err::kPathNotFound, folder);
  if (!IsDirectory(folder)) RaiseFor(err::kPathFileAccess, folder);
  RemoveTree(folder);
}

}  // namespace trevlin::win
