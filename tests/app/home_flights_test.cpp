// Rewards won on the home fly to their counters: the app's fly-to layer carries the
// icons of the coin pouch, the login bonus, the new version's thanks, the rank-up
// and the plant's key, each taken as a player takes it; and the plant's growth
// reward, with its coin sound.
#include "tests/app/app_support.h"

#include <functional>
#include <map>
#include <string>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/RankManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/transport/TransportableImage.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "core/events/AudioEvents.h"
#include "framework/ui/counters/CounterText.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/DailyPlantScreen.h"
#include "home/screen/DailyPlantUnlocked.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeFooterPanel.h"

namespace {

using apptest::Placement;

class HomeFlights : public apptest::AppFixture {
 protected:
  zolt::HomeScreen& Home() { return *zolt::HomeScreen::Find(engine()); }
  UIPopup* TopPopup() {
    PopupLayer* layer = Home().Frame().GetPopupLayer();
    return layer && layer->OpenCount() > 0 ? &layer->GetTopPopup() : nullptr;
  }
  // A press and release at the centre of the named button once it stands still and
  // a press there reaches it (after a popup's opening or the loading screen's fade):
  // in the top popup when one is open, else on the home.
  bool Tap(const std::string& name) {
    engine::Vec2 centre;
    engine::RectF last;
    const bool reachable = FramesUntil(
        [&] {
          engine::GameObject* where = TopPopup() ? &TopPopup()->gameObject() : Home().parts().root;
          for (engine::Button* b : where->GetComponentsInChildren<engine::Button>()) {
            if (b->gameObject().name() != name || !b->IsInteractable()) continue;
            const engine::RectF r = engine::RectTransform::Ensure(b->gameObject()).WorldRect();
            const bool still = r == last;
            last = r;
            centre = {r.x + r.w / 2, r.y + r.h / 2};
            const engine::Graphic* hit = engine::EventSystem::Current()->Raycast(centre);
            if (still && hit && hit->gameObject().GetComponentInParent<engine::Button>() == b) return true;
          }
          return false;
        },
        300);
    if (!reachable) return false;
    backend_->PointerDown(centre);
    backend_->Step();
    backend_->PointerUp();
    backend_->Step();
    return true;
  }
  // Steps until the home's queue has run: each popup it opens is answered with a
  // press of its button in `answers`, any other is closed.
  bool Answer(const std::map<std::string, std::string>& answers) {
    return FramesUntil([&] {
      UIPopup* top = TopPopup();
      if (!top) return !Home().Interrupts().Interrupting();
      if (!top->IsOpened()) return false;
      auto it = answers.find(top->Id());
      if (it == answers.end()) top->CloseSelf();
      else Tap(it->second);  // its button may show late (the rank-up's choice)
      return false;
    });
  }
  // A Normal game that removed `blocks` blocks, reported as the game reports it,
  // then the home again.
  void GameRemoving(uint32_t blocks) {
    Home().parts().root->SetActive(false);
    zolt::GameCompletePayload p;
    p.gameMode = zolt::GameMode::Normal;
    p.rankResult = Services().rank->SumBlocksRemoved(blocks);
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
    Home().parts().root->SetActive(true);
    Home().Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  }

  // Icons landing on a destination from now on, and those of them drawn blank.
  struct Landings {
    explicit Landings(const std::string& id) {
      if (UITransportDestination* d = UITransportDestination::Get(id))
        sub = d->OnReceiveTransportable.Subscribe([this](UITransportable& t) {
          ++count;
          const auto* icon = t.gameObject().GetComponent<TransportableImage>();
          if (!icon || !icon->image() || !icon->image()->sprite()) ++blank;
        });
    }
    int count = 0, blank = 0;
    engine::Subscription sub;
  };
};

TEST_F(HomeFlights, EachRewardOfTheHomeFliesToItsCounter) {
  struct Case {
    const char* what;
    const char* gameVersion;  // of the earlier run; 1.7.0 had the footer open
    std::function<void()> win;
    std::map<std::string, int> icons;  // by destination
  };
  const Case cases[] = {
      {"the coin pouch: 100 coins, one icon", nullptr,
       [this] {
         ASSERT_TRUE(Answer({}));
         ASSERT_TRUE(Tap("coin_pouch_button"));
         ASSERT_TRUE(Answer({{"coin_pouch", "claim"}}));
       },
       {{zolt::HomeScreen::kPlayButtonId, 1}}},
      {"the first day's login bonus (100 coins) and the new version's five icons", "1.7.0",
       [this] { ASSERT_TRUE(Answer({{"daily_bonus", "claim"}, {"update_notice", "Ok"}})); },
       {{zolt::HomeScreen::kPlayButtonId, 6}}},
      // Ranks 1 to 5: a skin coin per rank gained and the skin unlocked on the way
      // (rank 3; the theme tour's skin is open from the start), and rank 5 opens the
      // plant, whose key flies to its home button.
      {"a game that raised the rank to 5", "1.7.0",
       [this] {
         ASSERT_TRUE(Answer({}));
         uint32_t blocks = 0;
         for (int rank = 1; rank < 5; ++rank) blocks += zolt::RankManager::GetBlocksRequiredInRank(rank);
         GameRemoving(blocks);
         ASSERT_TRUE(Answer({{"update_rank", "take_button"}}));
       },
       {{zolt::HomeFooterPanel::kCollectionDestination, 4 + 1}, {zolt::DailyPlantUnlocked::kDestination, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start([&] {
      engine::Settings::SetInt("tutorial_done", 1);
      if (c.gameVersion) engine::Settings::SetString("game_version", c.gameVersion);
    });
    ASSERT_TRUE(FramesUntil(Placement::HOME));
    ASSERT_FALSE(failure_->failed()) << failure_->message();
    std::map<std::string, std::unique_ptr<Landings>> landed;
    for (const auto& [id, n] : c.icons) landed[id] = std::make_unique<Landings>(id);
    c.win();
    auto all = [&] {
      for (const auto& [id, n] : c.icons)
        if (landed[id]->count < n) return false;
      return true;
    };
    EXPECT_TRUE(FramesUntil(all, 600));
    Frames(60);
    for (const auto& [id, n] : c.icons) {
      EXPECT_EQ(landed[id]->count, n) << id;
      EXPECT_EQ(landed[id]->blank, 0) << id;
    }
    // Every icon is back in the pool, none left over the screen.
    auto* icons = TransportableImageController::Instance();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->gameObject().GetComponentsInChildren<UITransportable>().size(), 0u);
    Close();
  }
}

}  // namespace

namespace {

// Counts the plays of one sound clip.
class ClipPlays {
 public:
  explicit ClipPlays(const std::string& name) : clip_(Korvi::AudioClipLibrary::Default().Find(name)) {
    zolt::EventBroadcaster::Subscribe<zolt::PlayAudioEvent>(this, &ClipPlays::On);
  }
  ~ClipPlays() { zolt::EventBroadcaster::Unsubscribe<zolt::PlayAudioEvent>(this, &ClipPlays::On); }
  int count = 0;

 private:
  void On(const zolt::PlayAudioEvent& e) {
    if (clip_ && e.audioClipObject == clip_) ++count;
  }
  const Korvi::AudioClipObject* clip_;
};

// The plant's growth reward, taken at its water button: the button's coin sound,
// then its ten coins fly to the plant screen's coin counter, which counts them in
// as they land, and their landing plays the coin effect once.
TEST_F(HomeFlights, ThePlantsGrowthRewardFliesTenCoinsAndPlaysItsCoinEffectOnce) {
  Start([] {
    engine::Settings::SetInt("tutorial_done", 1);
    engine::Settings::SetInt("popup_shown_help_plant_water", 1);
  });
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  ASSERT_TRUE(Answer({}));
  auto* manager = Home().parts().root->GetComponentInChildren<zolt::DailyPlantManager>(true);
  ASSERT_NE(manager, nullptr);
  zolt::PlantController& plant = *manager->GetPlantController();
  plant.RegisterNewPlant("Fern");
  plant.CurrentPlant()->GrowthPoint = 2.5f;  // this watering reaches level 1
  plant.Water();
  ASSERT_TRUE(plant.GrowthRewardBuffered());
  Home().Frame().ShowScreen(zolt::DailyPlantScreen::kScreenId);
  Landings landed(zolt::DailyPlantScreen::kCoinDestination);
  ClipPlays coinSounds("plant_coin"), coinEffects("plant_coin_effect");
  auto coins = [] { return Services().currencies->Manager().GetAmount(Services().currencies->Get("coin")); };
  const int before = coins();
  auto counted = [&] {
    auto* count = Home().parts().root->GetComponentInChildren<zolt::DailyPlantScreen>()->gameObject().FindChild(
        "Controls")->FindChild("CoinUi")->FindChild("Count");
    return count->GetComponent<CounterText>()->TargetNumber();
  };
  EXPECT_EQ(counted(), before);
  ASSERT_TRUE(Tap("WaterButton"));
  EXPECT_EQ(coins(), before + 500);
  EXPECT_EQ(counted(), before) << "the counter waits for the coins";
  EXPECT_TRUE(FramesUntil([&] { return landed.count >= zolt::DailyPlantScreen::kRewardIcons; }, 600));
  Frames(60);
  EXPECT_EQ(landed.count, zolt::DailyPlantScreen::kRewardIcons);
  EXPECT_EQ(landed.blank, 0);
  EXPECT_EQ(counted(), before + 500) << "each landing counted its share in";
  EXPECT_EQ(coinSounds.count, 1);
  EXPECT_EQ(coinEffects.count, 1);
}

}  // namespace
