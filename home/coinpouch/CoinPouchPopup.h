#pragma once
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"

class UITransportDestination;

namespace Korvi::Currency {
class CurrencyType;
}

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace zolt {

class CoinPouch;
class RewardedAdButton;

// The popup "coin_pouch": opened with the "level" of the day's next opening, it pays
// that level once (free at level 0, for a rewarded ad above) and answers "success".
class CoinPouchPopup : public UIPopup {
 public:
  struct Parts {
    const CoinPouch* coinPouch = nullptr;
    // The coin currency, for the flying icons; may be null.
    const Korvi::Currency::CurrencyType* coin = nullptr;
    engine::ParticleSystem* coinParticle = nullptr;
    engine::Button* claimButton = nullptr;
    engine::GameObject* claimButtonObject = nullptr;
    engine::Text* coinCountText = nullptr;
    RewardedAdButton* adClaimButton = nullptr;
    engine::GameObject* claimButtonObjectWithAds = nullptr;
    engine::Text* coinCountWithAds = nullptr;
    engine::Transform* badge = nullptr;
    engine::Image* badgeImage = nullptr;
    engine::Text* bonusFactorText = nullptr;
    std::shared_ptr<engine::Sprite> greenBadge;
    std::shared_ptr<engine::Sprite> redBadge;
  };
  explicit CoinPouchPopup(Parts parts);

  int Level() const { return _level; }
  int CoinAmount() const { return _coinAmount; }
  void Claim();

 protected:
  void Start() override;
  void OnDestroy() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  Parts _parts;
  engine::ComponentRef<engine::Button> _claimButton;
  int _clickListener = 0;
  UITransportDestination* _homeButton = nullptr;
  int _level = 0;
  int _coinAmount = 0;
  int _bonusFactor = 0;
  bool _claimed = false;
};

}  // namespace zolt
