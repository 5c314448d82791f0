#pragma once
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency

namespace zolt {

struct AdsPlacement;
class RewardedAdButton;

// Take a currency reward as it is, or watch a rewarded ad to double it. The first
// half is already credited by whoever granted the reward; the ad credits the second.
class DoubleCoinHandler : public engine::Component {
 public:
  struct Parts {
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    engine::Button* defaultButton = nullptr;
    engine::Text* defaultButtonText = nullptr;
    RewardedAdButton* doubleButton = nullptr;
    engine::Text* doubleButtonText = nullptr;
  };
  void SetParts(Parts parts);

  void SetAdsPlacement(const AdsPlacement* placement, int actionId);
  // Shows "x{n}" and "x{2n}" and offers the ad.
  void Set(const Korvi::Currency::CurrencyType& currencyType, int defaultAmount);
  // The amount the player ends with: the default one, or twice it after the ad.
  engine::Task<int> Handle();
  // Ends the ad offer, so the next Set offers its own placement.
  void Deactivate();

  int amount() const { return _amount; }

 protected:
  void OnDestroy() override;

 private:
  void Take();
  void OnAdSuccess();

  Parts _parts;
  engine::ComponentRef<engine::Button> _defaultButton;
  engine::ComponentRef<RewardedAdButton> _doubleButton;
  int _clickListener = 0;
  const AdsPlacement* _x2AdsPlacement = nullptr;
  int _adsActionId = 0;
  const Korvi::Currency::CurrencyType* _currencyType = nullptr;
  int _amount = 0;
  engine::CompletionSource<int> _taskCompletionSource;
};

}  // namespace zolt
