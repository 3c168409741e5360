// The common open and save dialogs, wide, from the portable record: UTF-8 and byte offsets there,
// UTF-16 and character offsets in the system's record.
#include <algorithm>
#include <string>

#include "runtime/error.h"
#include "win/com/utf16.h"
#include "win/system/win_system.h"

namespace trevlin::win {

namespace {

// The UTF-8 length of the first units of text: the record's offsets count bytes.
int32_t Utf8Offset(const std::wstring& text, size_t units) {
  return static_cast<int32_t>(Utf8FromUtf16(std::wstring_view(text).substr(0, units)).size());
}

// A double-NUL-terminated list, as lpstrFilter needs it.
std::wstring FilterOf(const std::string& filter) {
  std::wstring wide = Utf16FromUtf8(filter);
  if (!wide.empty() && wide.back() != L'\0') wide += L'\0';
  return wide;  // c_str() adds the second NUL
}

bool RunDialog(host::OpenFileName& record, bool save) {
  const std::wstring filter = FilterOf(record.filter);
  const std::wstring proposed = Utf16FromUtf8(record.file.substr(0, record.file.find('\0')));
  const std::wstring initialDir = Utf16FromUtf8(record.initialDir);
  const std::wstring title = Utf16FromUtf8(record.title);
  const std::wstring defExt = Utf16FromUtf8(record.defExt);
  const size_t fileSize = std::max<size_t>({static_cast<size_t>(std::max(record.maxFile, 0)),
                                            proposed.size() + 1, static_cast<size_t>(MAX_PATH)});
  std::wstring file(fileSize, L'\0');
  std::copy(proposed.begin(), proposed.end(), file.begin());
  std::wstring fileTitle(
      std::max<size_t>(static_cast<size_t>(std::max(record.maxFileTitle, 0)), MAX_PATH), L'\0');

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = WindowOfHandle(record.owner);
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(std::max(record.filterIndex, 0));
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrFileTitle = fileTitle.data();
  dialog.nMaxFileTitle = static_cast<DWORD>(fileTitle.size());
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.Flags = static_cast<DWORD>(record.flags);
  dialog.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();

  if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) {
    if (const DWORD failure = CommDlgExtendedError()) {
      Raise(err::kInvalidCall, kRuntimeSource,
            "The file dialog failed (common dialog error " + std::to_string(failure) + ")");
    }
    return false;  // cancelled
  }

  // What the dialog wrote: one path, or the folder and names, each NUL-terminated, with one more
  // NUL after a multiple selection.
  size_t end = file.find(L'\0');
  if (end != std::wstring::npos && (record.flags & OFN_ALLOWMULTISELECT) &&
      dialog.nFileOffset > end) {
    end = file.find(std::wstring_view(L"\0\0", 2));
    end = end == std::wstring::npos ? file.size() : end + 1;
  }
  // Padded with NULs to the caller's buffer, as a fixed-length string comes back.
  const size_t keep = record.maxFile > 1 ? std::max<size_t>(end + 1, record.maxFile - 1) : end + 1;
  record.file = Utf8FromUtf16(std::wstring_view(file).substr(0, std::min(keep, file.size())));
  record.fileOffset = Utf8Offset(file, dialog.nFileOffset);
  record.fileExtension = dialog.nFileExtension ? Utf8Offset(file, dialog.nFileExtension) : 0;
  record.fileTitle = Utf8FromUtf16(fileTitle.c_str());
  record.filterIndex = static_cast<int32_t>(dialog.nFilterIndex);
  record.flags = static_cast<int32_t>(dialog.Flags);
  return true;
}

}  // namespace

bool WinSystem::GetOpenFileName(host::OpenFileName& record) {
  return RunDialog(record, false);
}

bool WinSystem::GetSaveFileName(host::OpenFileName& record) {
  return RunDialog(record, true);
}

}  // namespace trevlin::win
