// Dots per inch of a window, and twips (1/1440 inch) to and from its pixels.
#pragma once

#include "win/windows_api.h"

namespace trevlin::win {

inline constexpr int kDefaultDpi = 96;
inline constexpr float kTwipsPerInch = 1440.0f;

// The window's DPI where the system says it per window, else the screen's; 96 without either.
int DpiOf(HWND window);

inline int PixelsOfTwips(float twips, int dpi) {
  return static_cast<int>(twips * static_cast<float>(dpi) / kTwipsPerInch + 0.5f);
}
inline float TwipsOfPixels(int pixels, int dpi) {
  return static_cast<float>(pixels) * kTwipsPerInch / static_cast<float>(dpi);
}
// A 16-pixel design at this DPI: 16 at 96, 32 at 192.
inline int ScaledIconSize(int dpi) {
  return MulDiv(16, dpi, kDefaultDpi);
}

}  // namespace trevlin::win
