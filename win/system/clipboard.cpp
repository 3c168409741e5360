// The clipboard: emptied, copied in every format whose data is global memory, and put back.
#include <cstring>

#include "runtime/error.h"
#include "win/system/message_window.h"
#include "win/system/win_system.h"

namespace trevlin::win {

namespace {

// Formats whose handle is not global memory (bitmaps, metafiles, palettes, owner display, private
// and GDI handles): their bytes alone would not bring them back.
bool HoldsGlobalMemory(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_METAFILEPICT:
    case CF_PALETTE:
    case CF_ENHMETAFILE:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPMETAFILEPICT:
    case CF_DSPENHMETAFILE:
      return false;
    default:
      return !(format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) &&
             !(format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
  }
}

// Opened by the message window for as long as it lives; another program may hold the clipboard
// for a moment, so opening is tried a few times.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      if (OpenClipboard(owner)) return;
      Sleep(10);
    }
    Raise(err::kPermissionDenied, kRuntimeSource, "The clipboard is in use by another program");
  }
  ~OpenClipboardScope() { CloseClipboard(); }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

}  // namespace

void WinSystem::ClipboardClear() {
  OpenClipboardScope open(window_->hwnd());
  EmptyClipboard();
}

host::ClipboardContents WinSystem::ClipboardSave() {
  OpenClipboardScope open(window_->hwnd());
  host::ClipboardContents contents;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (!HoldsGlobalMemory(format)) continue;
    HANDLE data = GetClipboardData(format);
    if (!data) continue;
    const SIZE_T size = GlobalSize(data);
    const void* bytes = GlobalLock(data);
    if (!bytes) continue;
    contents.formats.push_back({format, std::string(static_cast<const char*>(bytes), size)});
    GlobalUnlock(data);
  }
  return contents;
}

void WinSystem::ClipboardRestore(const host::ClipboardContents& contents) {
  OpenClipboardScope open(window_->hwnd());
  EmptyClipboard();
  for (const host::ClipboardContents::Format& format : contents.formats) {
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, format.data.size() ? format.data.size() : 1);
    if (!data) Raise(err::kOutOfMemory);
    if (void* bytes = GlobalLock(data)) {
      std::memcpy(bytes, format.data.data(), format.data.size());
      GlobalUnlock(data);
    }
    // The clipboard owns the memory once it takes it.
    if (!SetClipboardData(format.id, data)) GlobalFree(data);
  }
}

}  // namespace trevlin::win
