// host::ImageList over the add-in's icon resources: the keys in order, and a Win32 image list of
// their pictures at any size.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.h"
#include "win/windows_api.h"

namespace trevlin::win {

class WinImageList : public host::ImageList {
 public:
  WinImageList() = default;
  ~WinImageList() override;
  WinImageList(const WinImageList&) = delete;
  WinImageList& operator=(const WinImageList&) = delete;

  // A key already there (without regard to case) raises 35602; "" may come many times. A key
  // the add-in has no icon for gets an empty picture.
  void Add(std::string_view key) override;
  int32_t Count() override { return static_cast<int32_t>(keys_.size()); }

  // The index of key, or -1 when the list does not hold it (nor for "").
  int IndexOf(std::string_view key) const;
  const std::string& KeyAt(int index) const { return keys_.at(static_cast<size_t>(index)); }
  bool Holds(std::string_view key) const { return IndexOf(key) >= 0; }

  // The pictures, square, size pixels wide, made once per size and kept while the list lives;
  // it grows when keys are added later.
  HIMAGELIST Handle(int size);

 private:
  std::vector<std::string> keys_;
  std::map<int, HIMAGELIST> lists_;  // by size
};

// The resource id of the icon drawn for an image key; 0 for a key the add-in has no icon for.
int IconResourceOf(std::string_view key);

}  // namespace trevlin::win
