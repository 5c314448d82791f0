#pragma once
// A Normal game with the items and the rescues, the ads facade over the simulated
// network, opened through the app's road on the headless backend.
#include <memory>
#include <string>
#include <vector>

#include "core/gameflow/NormalGameOverHandler.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/scene/NormalGameHud.h"
#include "core/scoring/ScoreController.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "features/items/ItemControllerGroup.h"
#include "features/items/ItemInterrupter.h"
#include "features/items/RerollController.h"
#include "features/revive/RescueSceneExtension.h"
#include "features/revive/ReviveHandler.h"
#include "features/revive/RevivePopup.h"
#include "features/ui/GameUIFrame.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/FakeAdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "tests/features/items_game_support.h"

namespace rescuetest {

class NoAdsOff : public zolt::NoAdsController {
 public:
  bool NoAdsOn() const override { return false; }
};

class RescueGame : public itemstest::ItemGame {
 protected:
  void BootWithRescues(uint32_t seed = 11) {
    BootWithItems(seed);
    ads_ = std::make_unique<zolt::AdsManager>();
    engine::GameObject& go = engine().PersistentScene().CreateObject("Ads");
    auto& noAds = go.AddComponent<NoAdsOff>();
    adsSystem = &go.AddComponent<zolt::FakeAdsSystem>();
    adsSystem->SetParts(ads_.get(), &noAds);
    adsSystem->network().SetLatency(platform::AdFormat::Rewarded, 100);
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::RescueSceneExtension>(ads_.get()));
  }
  // For a player who has finished `gameOvers` games.
  void OpenWithRescues(bool isNew = false, uint32_t seed = 11, int gameOvers = 0) {
    BootWithRescues(seed);
    for (int i = 0; i < gameOvers; ++i) zolt::PlayCounter::IncreaseGameOverCount();
    Open(isNew);
    items = zolt::ItemSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
    rescues = zolt::RescueSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
    ASSERT_NE(rescues.revive, nullptr);
    ASSERT_NE(rescues.itemOffer, nullptr);
    Frames(2);
  }

  zolt::HighScoreManager& highScores() { return *services().highScores; }
  // A best default score the game's default score is compared with.
  void Best(int defaultBest) { highScores()._defaultGlobalHighScore = defaultBest; }
  // This game's default score (level 1 counts points as they are).
  void Score(int defaultScore) {
    p.score->ForceResetScore();
    p.score->GainScore(defaultScore);
    ASSERT_EQ(p.score->DefaultScore(), defaultScore);
  }

  zolt::RevivePopup* Popup() const { return dynamic_cast<zolt::RevivePopup*>(rescues.revive->ShownPopup()); }
  bool CounterShown() const { return rescues.counterText->gameObject().activeSelf(); }
  const std::string& CounterDigits() const { return rescues.counterText->text(); }

  // Runs until the game is over or `seconds` have passed, noting each change of
  // what the player sees of the rescues.
  void Watch(float seconds, std::vector<std::string>& seen) {
    auto note = [&](std::string what) {
      if (seen.empty() || seen.back() != what) seen.push_back(std::move(what));
    };
    for (int f = 0; f < static_cast<int>(seconds * 60) && !p.hud->GameOverShown(); ++f) {
      if (Popup()) note("revive popup");
      if (CounterShown()) note("count " + CounterDigits());
      Step();
    }
    if (p.hud->GameOverShown()) note("game over");
  }
  // The ad button: a tap while it offers an ad plays one the viewer watches to the end.
  void WatchAd() {
    ASSERT_TRUE(backend_->RunUntil([&] {
      return Popup() && Popup()->parts().reviveButton->currentState() == zolt::RewardedAdButton::State::Activated;
    }, 600));
    adsSystem->network().ScriptShow(platform::AdFormat::Rewarded, {platform::AdShowOutcome::Completed, 500, ""});
    Popup()->parts().reviveButton->gameObject().GetComponent<engine::Button>()->Click();
  }
  void Refuse() {
    ASSERT_TRUE(backend_->RunUntil([&] { return Popup() != nullptr; }, 120));
    Step();  // the popup binds its close button on its first frame
    Popup()->parts().closeButton->Click();
  }

  std::unique_ptr<zolt::AdsManager> ads_;
  zolt::FakeAdsSystem* adsSystem = nullptr;
  zolt::RescueSceneExtension::Built rescues;
};

}  // namespace rescuetest
