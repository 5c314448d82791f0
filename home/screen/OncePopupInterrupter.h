#pragma once
#include <string>

#include "engine/async/Task.h"
#include "home/screen/UIScreenInterrupter.h"

class UIFrame;

namespace zolt {

// A step that shows one popup of the frame once and remembers in the settings
// store that it did: due while the integer under Key() is 0 (or absent).
class OncePopupInterrupter : public UIScreenInterrupter {
 public:
  OncePopupInterrupter(UIFrame* uiFrame, std::string popupId) : _uiFrame(uiFrame), _popupId(std::move(popupId)) {}

  virtual std::string Key() const = 0;
  bool Shown() const;
  // Shows the popup with no properties, waits for it to close, then sets the marker.
  engine::Task<> Interrupt() override;

  const std::string& PopupId() const { return _popupId; }

 private:
  UIFrame* _uiFrame;
  std::string _popupId;
};

// After the update that crosses the target version, thanks the player once.
class UpdateNoticeInterrupter : public OncePopupInterrupter {
 public:
  static constexpr const char* kDefaultTargetVersion = "1.9.0";

  UpdateNoticeInterrupter(UIFrame* uiFrame, std::string popupId, std::string targetVersion = kDefaultTargetVersion)
      : OncePopupInterrupter(uiFrame, std::move(popupId)), _targetVersion(std::move(targetVersion)) {}

  std::string Key() const override { return "update_noticed_" + _targetVersion; }
  bool ShouldInterrupt() override;

 private:
  std::string _targetVersion;
};

// A feature's help popup, shown once per version of its pages.
class HelpPopupInterrupter : public OncePopupInterrupter {
 public:
  HelpPopupInterrupter(UIFrame* uiFrame, std::string popupName, int version = 1)
      : OncePopupInterrupter(uiFrame, std::move(popupName)), _version(version) {}

  std::string Key() const override { return PopupId() + "_" + std::to_string(_version) + "_shown"; }
  bool ShouldInterrupt() override { return !Shown(); }

 private:
  int _version;
};

}  // namespace zolt
