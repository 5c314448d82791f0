// The rank-up popup: the gauge and the medal per rank gained, the plain close, the
// reward and its flights, and what a locked footer holds back.
#include <gtest/gtest.h>

#include <deque>

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/transport/FlyToLayer.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "home/rank/RankMedal.h"
#include "home/rank/RankTemplates.h"
#include "home/rank/RankUpdateTransportableHandler.h"
#include "home/rank/UpdateRankPopup.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "framework/audio/AudioClipLibrary.h"
#include "tests/skins/skin_ui_support.h"
#include "tests/shell/ads_test_support.h"
#include "tests/support/FakeInGameConfig.h"
#include "tests/support/HandAds.h"

namespace {

// The rank-up celebrations heard, with their clips.
struct RankUpSounds {
  // Listens for exactly as long as the object lives, so one declared inside a loop counts from
  // zero on each pass. The subscription holds this object's address, so it must be removed before
  // the object goes.
  RankUpSounds() { zolt::EventBroadcaster::Subscribe<zolt::PlayAudioEvent>(this, &RankUpSounds::On); }
  ~RankUpSounds() { zolt::EventBroadcaster::Unsubscribe<zolt::PlayAudioEvent>(this, &RankUpSounds::On); }
  void On(const zolt::PlayAudioEvent& e) {
    // The null check comes first because an event without a clip would otherwise match a lookup
    // that also gave null.
    if (e.audioClipObject && e.audioClipObject == Korvi::AudioClipLibrary::Default().Find(zolt::UpdateRankPopup::kRankUpClip))
      ++heard;
  }
  int heard = 0;
};

// Builds a header holding the rank medal and a footer whose collection button counts arriving
// icons, then registers the real popup template over them. The popup borrows the medal while it is
// open and must hand it back to the header.
class RankPopupTest : public skinui_test::SkinUiRig {
 protected:
  RankPopupTest() {
    // This flag is static, so a value set elsewhere would carry over into this test.
    zolt::AdsManager::AdsBlocked = false;
    engine::GameObject& adsGo = engine().PersistentScene().CreateObject("Ads");
    ads = &adsGo.AddComponent<testsupport::HandAds>();
    adsManager.Initialize(*ads, adsGo.AddComponent<adstest::SwitchNoAds>());
    AddHomeScreen();
    auto& headerGo = Child(panels->gameObject(), "Header");
    header = &headerGo.AddComponent<UIPanel>();
    header->SetId("header");
    medal = &zolt::BuildRankMedal(headerGo, frame, {0, 0}, 160);
    header->AddGameObjectEntry("rank_medal", medal->gameObject());
    panels->AddPanel(*header);
    auto& footerGo = Child(panels->gameObject(), "Footer");
    footer = &footerGo.AddComponent<UIPanel>();
    footer->SetId("footer");
    auto& button = Child(footerGo, "collection_button");
    auto& destination = button.AddComponent<UITransportDestination>("collection_button");
    landings = destination.OnReceiveTransportable.Subscribe([this](UITransportable&) { ++landed; });
    footer->AddGameObjectEntry("collection_button", button);
    panels->AddPanel(*footer);
    FlyToLayer::Build(engine().PersistentScene().CreateObject("FlyToLayer"));
    // The template gets the address of `config`, so a test can change the footer setting after
    // this point.
    popupTable.Add(zolt::UpdateRankPopup::kId, zolt::UpdateRankPopupTemplate(nullptr, &config, &sCoin, &money, &adsManager));
    Activate();
    medal->SetRankText(3);
  }
  // The ad buttons go before the ads facade they hold.
  ~RankPopupTest() override {
    // The fixture's own members, `adsManager` among them, are destroyed before the base class.
    // Destroying the objects here and running one frame lets them go while the facade still
    // exists.
    engine().Destroy(*root);
    backend.Step();
  }

  // The queue is a shared pointer, so entries the popup takes out are gone from the caller's copy
  // too, which is how a test sees what was consumed.
  zolt::UpdateRankPopup& Show(zolt::RemovedBlocksSumResult r, zolt::UnlockedSkinQueue queue) {
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("result", r);
    bag->Set("unlocked_skins", queue);
    auto* popup = dynamic_cast<zolt::UpdateRankPopup*>(frame->ShowPopup(zolt::UpdateRankPopup::kId, bag));
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  engine::Image& Gauge(zolt::UpdateRankPopup& p) {
    return *p.gameObject().FindChild("Gauge")->FindChild("Filled")->GetComponent<engine::Image>();
  }
  engine::Button& Collect(zolt::UpdateRankPopup& p) {
    return *p.gameObject().FindChild("SingleCoin")->FindChild("Button")->GetComponent<engine::Button>();
  }
  engine::Button& ChoiceButton(zolt::UpdateRankPopup& p, const char* name) {
    return *p.gameObject().FindChild("DoubleCoin")->FindChild(name)->GetComponent<engine::Button>();
  }
  std::string ChoiceText(zolt::UpdateRankPopup& p, const char* name) {
    return p.gameObject().FindChild("DoubleCoin")->FindChild(name)->GetComponentInChildren<engine::Text>(true)->text();
  }
  float Scale(zolt::UpdateRankPopup& p, const char* name) {
    return p.gameObject().FindChild(name)->transform().localScale().x;
  }
  std::string MedalText() { return medal->RankText()->text(); }

  testsupport::HandAds* ads = nullptr;
  zolt::AdsManager adsManager;
  testsupport::FakeInGameConfig config;
  UIPanel* header = nullptr;
  UIPanel* footer = nullptr;
  zolt::RankMedal* medal = nullptr;
  int landed = 0;  // icons arrived at the footer's collection button
  engine::Subscription landings;
};

// An empty list gives an empty queue, not a null one.
zolt::UnlockedSkinQueue Queue(std::initializer_list<std::shared_ptr<zolt::IntegratedSkin>> skins) {
  auto q = std::make_shared<std::deque<zolt::LockInfo>>();
  for (const auto& s : skins) q->push_back({s, 4});
  return q;
}

// The rank stays at 3, so the gauge only moves from 100 to 250 of 650, about 0.15 to 0.38, the
// difference being the 150 gained. No click is made: the popup has to close on its own within the
// 180 frames.
TEST_F(RankPopupTest, NoRankGainedFillsTheGaugeAndClosesPlainly) {
  zolt::UpdateRankPopup& popup = Show({150, 3, 3, 100, 250, 0}, Queue({}));
  backend.Step();
  EXPECT_NEAR(Gauge(popup).fillAmount(), 100.0f / 650.0f, 1e-4);
  EXPECT_TRUE(medal->IsLent());
  backend.RunFrames(180);
  EXPECT_EQ(popup.Punches(), 0);
  EXPECT_NEAR(Gauge(popup).fillAmount(), 250.0f / 650.0f, 1e-4);
  EXPECT_FALSE(popup.IsOpened());
  EXPECT_FALSE(medal->IsLent());
  // Being returned means more than clearing the lent flag: the medal must sit under the header
  // again.
  EXPECT_EQ(medal->gameObject().parent(), &header->gameObject());
  EXPECT_EQ(MedalText(), "3");
}

TEST_F(RankPopupTest, RankUps) {
  // prevRank 3 -> currRank 5 with two skins unlocked on the way, footer open (take
  // or double the reward) or still locked (collect it).
  enum class Pick { Collect, Take, AdPaid, AdClosedThenTake };
  // The expected numbers follow from the pick. With the footer locked nothing flies and both skins
  // stay queued. Otherwise both skins fly and leave the queue, with two coins for a plain take or
  // four for a paid ad.
  struct Case {
    const char* what;
    bool footerUnlocked;
    Pick pick;
    int lines, coinFlights, skinFlights, paidByAd;
    size_t queueLeft;
  } cases[] = {
      {"footer locked", false, Pick::Collect, 0, 0, 0, 0, 2},
      {"footer unlocked, taken", true, Pick::Take, 2, 2, 2, 0, 0},
      {"footer unlocked, doubled by an ad", true, Pick::AdPaid, 2, 4, 2, 2, 0},
      {"footer unlocked, ad closed early", true, Pick::AdClosedThenTake, 2, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config.footer = c.footerUnlocked;
    footer->gameObject().SetActive(c.footerUnlocked);
    ads->ready = true;
    // Balance and landings add up over the cases, so each pass compares against its own starting
    // values.
    const int before = Balance(sCoin);
    const int landedBefore = landed;
    testsupport::OfferViews views;
    RankUpSounds sounds;
    auto queue = Queue({Skin(kWood), Skin(kNeon)});
    medal->SetRankText(5);  // the header shows the rank the game reached
    zolt::UpdateRankPopup& popup = Show({900, 3, 5, 600, 120, 2}, queue);
    backend.Step();
    EXPECT_EQ(MedalText(), "3") << "the medal counts up from the rank before the game";
    backend.RunFrames(400);
    // One punch for each rank gained, 3 to 4 and 4 to 5, although the sound is heard once.
    EXPECT_EQ(popup.Punches(), 2);
    EXPECT_EQ(MedalText(), "5");
    EXPECT_EQ(sounds.heard, 1) << "the celebration is heard once";
    // The gauge is now measured against the length of the rank reached, 750, and not the 650 of
    // rank 3, so 120 fills 0.16 of it.
    EXPECT_NEAR(Gauge(popup).fillAmount(), 120.0f / 750.0f, 1e-4);
    EXPECT_EQ(popup.LineCount(), c.lines);
    EXPECT_EQ(queue->size(), c.queueLeft);
    EXPECT_TRUE(popup.IsOpened());  // waiting for the player's choice
    // Only one way to end it shows.
    EXPECT_FLOAT_EQ(Scale(popup, "SingleCoin"), c.footerUnlocked ? 0 : 1);
    // Which choice is on show is read from its scale, 1 for shown and 0 for hidden.
    EXPECT_FLOAT_EQ(Scale(popup, "DoubleCoin"), c.footerUnlocked ? 1 : 0);
    // The doubling offer counts as a rewarded-ad view, as every other offer does.
    EXPECT_EQ(views.names, c.footerUnlocked ? std::vector<std::string>{"rv_rankup"} : std::vector<std::string>{});
    if (c.pick == Pick::Collect) {
      EXPECT_EQ(popup.gameObject().FindChild("SingleCoin")->GetComponentInChildren<engine::Text>(true)->text(), "x2");
      Collect(popup).Click();
    } else {
      // The labels come from the reward of 2 in the result: taken as it is, or doubled to 4.
      EXPECT_EQ(ChoiceText(popup, "take_button"), "x2");
      EXPECT_EQ(ChoiceText(popup, "double_button"), "x4");
      auto* ad = popup.gameObject().GetComponentInChildren<zolt::RewardedAdButton>(true);
      ASSERT_NE(ad->currentPlacement(), nullptr);
      EXPECT_EQ(ad->currentPlacement()->Name, "rv_rankup");
      EXPECT_EQ(ad->currentState(), zolt::RewardedAdButton::State::Activated);
      if (c.pick != Pick::Take) {
        ChoiceButton(popup, "double_button").Click();
        backend.Step();
        // The argument says whether the ad was watched to its end. A paid ad finishes the popup
        // with no further click, while one closed early must leave it open so that the plain
        // reward can still be taken.
        ads->Answer(c.pick == Pick::AdPaid);
        backend.Step();
      }
      if (c.pick != Pick::AdPaid) {
        EXPECT_TRUE(popup.IsOpened());
        ChoiceButton(popup, "take_button").Click();
      }
    }
    backend.RunFrames(60);
    // Only the ad's extra coins reach the balance here. The paid case shows x4 and flies four
    // coins but adds 2, and the other cases add nothing, so the popup itself does not pay the
    // basic reward.
    EXPECT_EQ(Balance(sCoin), before + c.paidByAd);
    auto* flights = popup.GetComponent<zolt::RankUpdateTransportableHandler>();
    EXPECT_EQ(flights->LastCoinFlights(), c.coinFlights);
    EXPECT_EQ(flights->LastSkinFlights(), c.skinFlights);
    // The flights have been launched by now, and these further frames let them land and the popup
    // close. In the paid case four coins and two skins make six landings.
    backend.RunFrames(120);
    EXPECT_EQ(landed, landedBefore + c.coinFlights + c.skinFlights);  // every one arrived
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_FALSE(medal->IsLent());
    medal->SetRankText(3);
  }
}

}  // namespace
