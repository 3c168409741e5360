// The image list's keys and its pictures from the icon resources.
#include "win/control/win_image_list.h"

#include "runtime/error.h"
#include "runtime/text.h"
#include "tree/node_model.h"
#include "win/com/module_count.h"

namespace trevlin::win {

namespace {

constexpr std::string_view kSource = "ImageList";
// The icons are resources 100 and up, in the order of the image keys (win/icons/).
constexpr int kFirstIconResource = 100;

// Adds key's picture to list: its icon at that size, or a blank one.
void AddPicture(HIMAGELIST list, std::string_view key, int size) {
  HICON icon = nullptr;
  if (const int resource = IconResourceOf(key)) {
    icon = static_cast<HICON>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(resource), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
  }
  if (icon) {
    ImageList_AddIcon(list, icon);
    DestroyIcon(icon);
    return;
  }
  // An empty picture keeps the indexes of the keys after it.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP blank = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ImageList_Add(list, blank, nullptr);
  DeleteObject(blank);
}

}  // namespace

int IconResourceOf(std::string_view key) {
  for (size_t i = 0; i < tree::kImageKeys.size(); ++i) {
    if (EqualsIgnoreCase(tree::kImageKeys[i], key)) return kFirstIconResource + static_cast<int>(i);
  }
  return 0;
}

WinImageList::~WinImageList() {
  for (const auto& [size, list] : lists_) ImageList_Destroy(list);
}

void WinImageList::Add(std::string_view key) {
  if (!key.empty() && Holds(key)) Raise(err::kKeyNotUnique, kSource);
  keys_.emplace_back(key);
  for (const auto& [size, list] : lists_) AddPicture(list, key, size);
}

int WinImageList::IndexOf(std::string_view key) const {
  if (key.empty()) return -1;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (EqualsIgnoreCase(keys_[i], key)) return static_cast<int>(i);
  }
  return -1;
}

HIMAGELIST WinImageList::Handle(int size) {
  if (const auto found = lists_.find(size); found != lists_.end()) return found->second;
  HIMAGELIST list =
      ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(keys_.size()), 4);
  if (!list) Raise(err::kOutOfMemory, kSource, "The image list could not be made");
  for (const std::string& key : keys_) AddPicture(list, key, size);
  lists_.emplace(size, list);
  return list;
}

}  // namespace trevlin::win
