#pragma once
#include <functional>

#include "core/scene/GameSceneExtension.h"

namespace zolt {

class SkinBonusManager;

// The Normal game's set-up step that gives its score controller the owned skins'
// bonus, once the footer panel is unlocked. Other modes get no bonus.
class SkinBonusSceneExtension : public IGameSceneExtension {
 public:
  // footerPanelUnlocked is asked when each game is set up.
  SkinBonusSceneExtension(const SkinBonusManager& skinBonusManager, std::function<bool()> footerPanelUnlocked)
      : skinBonusManager_(skinBonusManager), footerPanelUnlocked_(std::move(footerPanelUnlocked)) {}

  void Build(GameSceneContext& context) override;

 private:
  const SkinBonusManager& skinBonusManager_;
  std::function<bool()> footerPanelUnlocked_;
};

}  // namespace zolt
