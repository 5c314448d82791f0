#pragma once
#include <memory>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/records/RecordDateTimeProperty.h"
#include "framework/records/RecordIntProperty.h"

class UIFrame;
class UIPopup;

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace zolt {

class CoinPouch;
class DayPassedEvent;

// The home button of the coin pouch. It keeps the level of today's next opening
// ("coin_pouch_level", of the day "coin_pouch_date"), opens the popup "coin_pouch"
// and hides once the day's levels are used up.
class CoinPouchButton : public engine::Component {
 public:
  static constexpr const char* kPopupId = "coin_pouch";

  struct Parts {
    UIFrame* uiFrame = nullptr;
    engine::Button* button = nullptr;
    const CoinPouch* coinPouch = nullptr;
    engine::Transform* badgeTransform = nullptr;
    engine::Text* bonusFactorText = nullptr;
    engine::Image* badgeImage = nullptr;
    std::shared_ptr<engine::Sprite> x4Sprite;
    std::shared_ptr<engine::Sprite> x5Sprite;
  };
  explicit CoinPouchButton(Parts parts);

  int Level() const { return _level.Value(); }
  bool PopupShowing() const { return _popupShowing; }
  void OpenPopup();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyDayChange();
  void OnDayPassed(const DayPassedEvent&);
  void OnPopupClosed(UIPopup& popup);
  void ShowLevel(int level);

  Parts _parts;
  Korvi::RecordIntProperty _level;
  Korvi::RecordDateTimeProperty _date;
  bool _popupShowing = false;
  bool _dayPassed = false;
  engine::ComponentRef<engine::Button> _button;
  int _clickListener = 0;
  engine::Subscription _levelShown;
  engine::Subscription _popupClosed;
};

}  // namespace zolt
