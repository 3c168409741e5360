// The image list's icons as resources: one for every image key, at 16 and 32 pixels, each with
// an alpha channel that leaves its background transparent and draws something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tree/node_model.h"
#include "win/com/module_count.h"
#include "win/control/win_image_list.h"

namespace trevlin::win {
namespace {

// The icon's pixels as 32-bit BGRA, top row first; empty when it has no 32-bit colour image.
std::vector<RGBQUAD> PixelsOf(HICON icon, int size) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {};
  std::vector<RGBQUAD> pixels(static_cast<size_t>(size * size));
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  format.bmiHeader.biHeight = -size;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &format,
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  if (rows != size) pixels.clear();
  return pixels;
}

TEST(Icons, EveryImageKeyHasItsIconAtBothSizesWithAlpha) {
  for (std::string_view key : tree::kImageKeys) {
    for (int size : {16, 32}) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(size));
      const int resource = IconResourceOf(key);
      ASSERT_GE(resource, 100);
      auto* icon = static_cast<HICON>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(resource),
                                                 IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
      ASSERT_NE(icon, nullptr);
      const std::vector<RGBQUAD> pixels = PixelsOf(icon, size);
      DestroyIcon(icon);
      ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size));
      int clear = 0, solid = 0;
      for (const RGBQUAD& pixel : pixels) {
        clear += pixel.rgbReserved == 0;
        solid += pixel.rgbReserved == 255;
      }
      EXPECT_GT(clear, 0) << "a transparent background";
      EXPECT_GT(solid, 0) << "a picture";
    }
  }
}

TEST(Icons, TheImageListHoldsThemInTheKeysOrder) {
  WinImageList images;
  for (std::string_view key : tree::kImageKeys) images.Add(key);
  images.Add("not an image key");
  for (int size : {16, 32}) {
    HIMAGELIST list = images.Handle(size);
    EXPECT_EQ(ImageList_GetImageCount(list), static_cast<int>(tree::kImageKeys.size()) + 1);
    int width = 0, height = 0;
    ImageList_GetIconSize(list, &width, &height);
    EXPECT_EQ(width, size);
    EXPECT_EQ(height, size);
  }
  EXPECT_EQ(images.IndexOf("class modules"), 3);
  EXPECT_EQ(images.IndexOf(""), -1);
}

}  // namespace
}  // namespace trevlin::win
