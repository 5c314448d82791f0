#pragma once
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"
#include "shell_base/ads/AdsPlacement.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine
namespace Korvi {
class AudioClipObject;
}
namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class IItem;
}
class UITransportable;

namespace zolt {

class AdsManager;
class DailyQuestPortableHandler;
class DoubleCoinHandler;

// The popup "daily_box": a box that stands ready, opens and shows the quest's
// reward. A feature reward is claimed with a button and flies to where the feature
// lives; a currency reward is taken or doubled by an ad, then flies to the footer.
// Reads "item" (IItem*) with "item_amount", or "currency" (CurrencyType*) with
// "currency_amount", and "type" (DailyQuest::Type).
class DailyQuestBoxAnimation : public UIPopup {
 public:
  static constexpr const char* kId = "daily_box";
  static constexpr const char* kItem = "item";
  static constexpr const char* kItemAmount = "item_amount";
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kCurrencyAmount = "currency_amount";
  static constexpr const char* kType = "type";
  static constexpr int kQuestRewardActionId = 40005;
  static constexpr int kBonusQuestRewardActionId = 40006;
  // Where the unlock picture flies to, inside the home screen.
  static constexpr const char* kDailyChallengeButton = "daily_challenge_button";
  static constexpr const char* kFooterCollection = "footer_collection";

  struct Parts {
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    std::string readyAnimation = "ready";
    std::string openAnimation = "open";
    std::string openedAnimation = "opened";
    engine::Button* claimButton = nullptr;
    engine::Image* image = nullptr;
    engine::ParticleSystem* rayParticle = nullptr;
    const Korvi::AudioClipObject* exclamationSFX = nullptr;
    engine::Text* rewardName = nullptr;
    UITransportable* rewardTransportable = nullptr;
    DailyQuestPortableHandler* portableHandler = nullptr;
    const Korvi::ItemSystem::IItem* unlockItem = nullptr;
    DoubleCoinHandler* doubleCoinHandler = nullptr;
    AdsPlacement questRewardPlacement{40005, "rv_quest"};
    AdsPlacement bonusQuestRewardPlacement{40006, "rv_quest_bonus"};
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  // The app's popup over the given ad facade and balances (either may be null).
  static engine::Prefab DefaultTemplate(AdsManager* adsManager, Korvi::Currency::ICurrencyManager* currencyManager,
                                        const Korvi::ItemSystem::IItem* unlockItem,
                                        const Korvi::AudioClipObject* exclamationSFX);

  // Once per closing, before the closing's flights start.
  engine::Event<> OnClosed;

  // The parts of the box's flow, in order, for the box's skeleton events.
  void BoxOpened();
  engine::Task<> BoxComplete();

  bool RewardShown() const { return _rewardShown; }

 protected:
  void Start() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  Parts _parts;
  const Korvi::ItemSystem::IItem* _item = nullptr;
  const Korvi::Currency::CurrencyType* _currency = nullptr;
  int _amount = 0;
  // Tells the skeleton events of this showing from those of an earlier one.
  uint64_t _showing = 0;
  bool _rewardShown = false;
  bool _bound = false;
};

}  // namespace zolt
