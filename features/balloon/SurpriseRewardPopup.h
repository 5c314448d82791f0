#pragma once
#include <cstddef>
#include <optional>

#include "engine/scene/GameObject.h"
#include "features/balloon/SurpriseReward.h"
#include "framework/ui/popup/UIPopup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class AdsManager;
class RewardedAdButton;

// Offers a balloon's reward for a rewarded ad. Reads "reward" (a SurpriseReward);
// answers "get" = 1 when the ad paid, else 0. The location is PAUSE while it is open.
class SurpriseRewardPopup : public UIPopup {
 public:
  static constexpr const char* kId = "surprise_reward";
  static constexpr const char* kReward = "reward";
  static constexpr const char* kGet = "get";

  struct Parts {
    engine::Image* rewardImage = nullptr;
    engine::Text* rewardCount = nullptr;
    RewardedAdButton* getButton = nullptr;
    engine::Button* closeButton = nullptr;
    Korvi::ItemSystem::IInventory* inventory = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }

  // The app's popup, its ad button on the given facade (null: never offers an ad).
  static engine::Prefab DefaultTemplate(AdsManager* adsManager, Korvi::ItemSystem::IInventory* inventory);

  // The ad paid: the reward once, then the popup closes.
  void Success();
  const SurpriseReward* CurrentReward() const { return _currentReward ? &*_currentReward : nullptr; }

 protected:
  void Start() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  Parts _parts;
  std::optional<SurpriseReward> _currentReward;
  // The PAUSE entry this popup pushed, taken out again however the stack grew.
  std::optional<size_t> _pushedAt;
  bool _paid = false;
  bool _bound = false;
};

}  // namespace zolt
