#pragma once
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zolt {

// The first-run greeting in which a new player types a name. It is switched off:
// the boot gives every new player a default name instead, so nothing starts it.
class WelcomeScreen : public engine::Component {
 public:
  struct Parts {
    engine::Text* hello = nullptr;
    engine::Text* niceToMeetYou = nullptr;
    engine::Text* whatsYourName = nullptr;
    engine::Text* welcome = nullptr;
    engine::Text* to = nullptr;
    engine::InputField* inputField = nullptr;
    engine::RectTransform* inputRect = nullptr;  // shown, hidden and scaled as one
    engine::Button* okButton = nullptr;
    engine::Button* gameStartButton = nullptr;
    engine::CanvasGroup* tesselCanvas = nullptr;  // the title art
  };

  static constexpr float kWhatsYourNameY = 125;
  static constexpr float kWelcomeY = 605;
  static constexpr float kToY = 515;

  explicit WelcomeScreen(Parts parts);

  static bool ShouldWelcome() { return false; }

  // Runs the sequence; ends when it has faded out.
  engine::Task<> Play();

  bool okButtonShown() const { return _showing; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task<> FirstPart();
  void SecondPart();
  void ShowOkButton(bool show);
  void OnOkPressed();
  void ThirdPart();
  void Close();
  void StopListening();

  engine::ComponentRef<engine::Text> _hello, _niceToMeetYou, _whatsYourName, _welcome, _to;
  engine::ComponentRef<engine::InputField> _inputField;
  engine::ComponentRef<engine::RectTransform> _inputRect;
  engine::ComponentRef<engine::Button> _okButton, _gameStartButton;
  engine::ComponentRef<engine::CanvasGroup> _tesselCanvas;

  engine::Observable<int64_t> _onTouch;
  engine::CompletionSource<> _complete;
  engine::TweenHandle _okButtonTween;
  bool _showing = false;

  int _textListener = 0;
  int _okListener = 0;
  int _startListener = 0;
};

}  // namespace zolt
