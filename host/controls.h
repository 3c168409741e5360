// The image list, toolbar and timer controls, and the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/fwd.h"

namespace trevlin::host {

// Mouse pointers of the screen.
inline constexpr int32_t vbDefault = 0;
inline constexpr int32_t vbArrow = 1;
inline constexpr int32_t vbHourglass = 11;

// Images by key; the host supplies the picture that each key names.
class ImageList : public Object {
 public:
  // Appends the picture of key; a key already there raises 35602.
  virtual void Add(std::string_view key) = 0;
  virtual int32_t Count() = 0;
};

class ToolbarButton : public Object {
 public:
  virtual std::string Key() = 0;
  virtual bool Enabled() = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

class Toolbar : public Object {
 public:
  virtual void SetImageList(const Ref<host::ImageList>& imageList) = 0;
  // Appends a button; a key already there raises 35602.
  virtual Ref<ToolbarButton> AddButton(std::string_view key, std::string_view image,
                                       std::string_view toolTip) = 0;
  // By key; a key not there raises 35601.
  virtual Ref<ToolbarButton> Buttons(std::string_view key) = 0;
  // An empty handler disconnects; an owner does so before it goes.
  virtual void OnButtonClick(std::function<void(const Ref<ToolbarButton>& button)> handler) = 0;
};

// A message-driven timer of the user-interface thread: with Interval n > 0 it ticks every n ms;
// Interval 0 stops it.
class Timer : public Object {
 public:
  virtual int32_t Interval() = 0;
  virtual void SetInterval(int32_t milliseconds) = 0;
  // An empty handler disconnects; an owner stops the timer and does so before it goes.
  virtual void OnTimer(std::function<void()> handler) = 0;
};

class Screen : public Object {
 public:
  virtual int32_t MousePointer() = 0;
  virtual void SetMousePointer(int32_t pointer) = 0;
  virtual float TwipsPerPixelX() = 0;
};

}  // namespace trevlin::host
