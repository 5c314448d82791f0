#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"

namespace Korvi {
class AudioController;
}

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace zolt {

// The popup "options": switches for sound, vibration and push messages, and the
// help, credits and close buttons.
class OptionPopup : public UIPopup {
 public:
  static constexpr const char* kPopupId = "options";
  static constexpr const char* kCreditPopupId = "credit";

  struct Parts {
    Korvi::AudioController* audioController = nullptr;
    engine::Toggle* soundToggle = nullptr;
    engine::GameObject* soundToggleOn = nullptr;
    engine::Toggle* vibrationToggle = nullptr;
    engine::GameObject* vibrationToggleOn = nullptr;
    engine::Toggle* pushAlarmToggle = nullptr;
    engine::GameObject* pushAlarmToggleOn = nullptr;
    // The help button carries its own link to the support page.
    engine::Button* closeButton = nullptr;
    engine::Button* creditButton = nullptr;
  };
  explicit OptionPopup(Parts parts) : _parts(parts) {}

  // The secure address of the support page on a host.
  static std::string SupportUrl(const std::string& host) { return "https://" + host + "/hc/en-us"; }

 protected:
  void Start() override;
  void OnDestroy() override;
  // A mute made elsewhere shows when the popup is next seen.
  void OpenImpl(const UIPropertiesPtr& properties) override;

 private:
  void ShowSound();

  Parts _parts;
  engine::ComponentRef<engine::Toggle> _sound, _vibration, _push;
  engine::ComponentRef<engine::Button> _close, _credit;
  int _soundListener = 0, _vibrationListener = 0, _pushListener = 0, _closeListener = 0, _creditListener = 0;
  engine::Subscription _vibrationFollow, _pushFollow;
};

}  // namespace zolt
