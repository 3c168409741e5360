// The simulated toolbar and its buttons, by key, with the user's clicks on them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

class SimToolbarButton : public host::ToolbarButton {
 public:
  SimToolbarButton(FaultInjector& faults, std::string key, std::string image, std::string toolTip);

  std::string Key() override;
  bool Enabled() override;
  void SetEnabled(bool enabled) override;

  const std::string& key() const { return key_; }
  const std::string& image() const { return image_; }
  const std::string& toolTip() const { return toolTip_; }
  bool enabled() const { return enabled_; }

 private:
  FaultInjector& faults_;
  std::string key_, image_, toolTip_;
  bool enabled_ = true;
};

class SimToolbar : public host::Toolbar {
 public:
  explicit SimToolbar(FaultInjector& faults) : faults_(faults) {}

  void SetImageList(const Ref<host::ImageList>& imageList) override;
  // Keys are compared without regard to case. Once an image list is set, an image key that it
  // does not hold raises 35601.
  Ref<host::ToolbarButton> AddButton(std::string_view key, std::string_view image,
                                     std::string_view toolTip) override;
  Ref<host::ToolbarButton> Buttons(std::string_view key) override;
  void OnButtonClick(std::function<void(const Ref<host::ToolbarButton>& button)> handler) override;

  // The user clicks a button: ButtonClick for an enabled one, nothing for a disabled one; a key
  // that is not there raises 35601. A handler's RuntimeError goes to the caller.
  void UserClickButton(std::string_view key);
  // One line a button, in order: its key, and "(disabled)" after a disabled one.
  std::string Render() const;

  SimToolbarButton* Find(std::string_view key) const;
  const std::vector<std::shared_ptr<SimToolbarButton>>& buttons() const { return buttons_; }

 private:
  std::shared_ptr<SimToolbarButton> Lookup(std::string_view key) const;

  FaultInjector& faults_;
  Ref<host::ImageList> imageList_;
  std::vector<std::shared_ptr<SimToolbarButton>> buttons_;
  std::function<void(const Ref<host::ToolbarButton>&)> onButtonClick_;
};

}  // namespace trevlin::sim
