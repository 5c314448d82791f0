/*
 * Ties the switches and buttons of the options popup to the settings behind them. Start binds each
 * control that was supplied. Vibration and push listen in both directions, so a change of the
 * stored value also moves the switch, while sound has no such feed and is read from the audio
 * controller whenever ShowSound runs. OnDestroy takes the listeners off again.
 */
#include "home/options/OptionPopup.h"

#include "core/records/Vibration.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/audio/AudioController.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/options/PushMessageController.h"

namespace zolt {

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void OptionPopup::Start() {
  _sound.Reset(_parts.soundToggle);
  _vibration.Reset(_parts.vibrationToggle);
  _push.Reset(_parts.pushAlarmToggle);
  _close.Reset(_parts.closeButton);
  _credit.Reset(_parts.creditButton);

  if (engine::Toggle* t = _sound.get()) {
    ShowSound();
    // Mute takes the opposite of the switch: switch on calls Mute(false). ShowSound has already
    // run by now, so showing the first state cannot reach this listener.
    _soundListener = t->onValueChanged.AddListener([this](bool on) {
      Show(_parts.soundToggleOn, on);
      if (_parts.audioController) _parts.audioController->Mute(!on);
    });
  }
  if (engine::Toggle* t = _vibration.get()) {
    _vibrationFollow = Vibration::VibrationOn().AsObservable().Subscribe([this](bool on) {
      if (engine::Toggle* v = _vibration.get()) v->SetIsOn(on);
      // The on face is set here too, so it is right whether or not SetIsOn raises the switch's own
      // listener.
      Show(_parts.vibrationToggleOn, on);
    });
    _vibrationListener = t->onValueChanged.AddListener([this](bool on) {
      Show(_parts.vibrationToggleOn, on);
      Vibration::SetVibrationOn(on);
    });
  }
  if (engine::Toggle* t = _push.get()) {
    _pushListener = t->onValueChanged.AddListener([this](bool on) {
      if (on)
        PushMessageController::Subscribe();
      else
        PushMessageController::Unsubscribe();
      Show(_parts.pushAlarmToggleOn, on);
    });
    _pushFollow = PushMessageController::Subscribed().AsObservable().Subscribe([this](bool on) {
      if (engine::Toggle* p = _push.get()) p->SetIsOn(on);
      Show(_parts.pushAlarmToggleOn, on);
    });
  }
  if (engine::Button* b = _close.get())
    _closeListener = b->onClick.AddListener([this] {
      if (UIFrame* frame = GetUIFrame()) frame->ClosePopup(this);
    });
  if (engine::Button* b = _credit.get())
    _creditListener = b->onClick.AddListener([this] {
      if (UIFrame* frame = GetUIFrame()) frame->ShowPopup(kCreditPopupId);
    });
}

void OptionPopup::OpenImpl(const UIPropertiesPtr& /*properties*/) {
  if (_sound.get()) ShowSound();
}

void OptionPopup::ShowSound() {
  // Only a controller that reports a mute turns this off; with no controller the switch shows on.
  const bool on = !(_parts.audioController && _parts.audioController->Muted());
  // Displaying the state must not write it back, hence the setter that skips the listener.
  if (engine::Toggle* t = _sound.get()) t->SetIsOnWithoutNotify(on);
  Show(_parts.soundToggleOn, on);
}

void OptionPopup::OnDestroy() {
  // The handlers capture this, so they have to leave controls that may outlive the popup.
  if (engine::Toggle* t = _sound.get()) t->onValueChanged.RemoveListener(_soundListener);
  if (engine::Toggle* t = _vibration.get()) t->onValueChanged.RemoveListener(_vibrationListener);
  if (engine::Toggle* t = _push.get()) t->onValueChanged.RemoveListener(_pushListener);
  if (engine::Button* b = _close.get()) b->onClick.RemoveListener(_closeListener);
  if (engine::Button* b = _credit.get()) b->onClick.RemoveListener(_creditListener);
}

}  // namespace zolt
