#pragma once
#include <optional>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "features/loot/ILoot.h"

class AwaitableButton;

namespace engine {
class Timeline;
}

namespace KorviCorp::UI {
class UIElementGroup;
}

namespace zolt {

class LootCard;

// The loot box opening screen, one at a time: deals the prizes onto the cards,
// plays the box's timeline (and the lucky-bonus one for a fourth prize), then waits
// for the claim button. The timelines call OnBoxOpened when the box is open.
class LootBoxOpenAnimationHandler : public engine::Component {
 public:
  static constexpr int kCloseDelayMs = 300;
  static constexpr float kGroupTransitionSeconds = 0.3f;

  static LootBoxOpenAnimationHandler* Instance();
  // Raised when a screen has closed after its claim.
  static engine::Event<>& AfterOpenLootBox();

  // Scene data.
  engine::Timeline* _playableDirector = nullptr;
  engine::Timeline* _luckyBonusPlayable = nullptr;
  std::vector<LootCard*> _lootCards;
  KorviCorp::UI::UIElementGroup* _uiElementGroup = nullptr;
  AwaitableButton* _claimButton = nullptr;

  // Prizes beyond the number of cards are not shown.
  engine::Task<> Play(LootList loots);
  void OnBoxOpened();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task<> PlayAndWait(engine::Timeline* timeline);

  std::optional<engine::CompletionSource<bool>> _animationWaiter;
};

}  // namespace zolt
