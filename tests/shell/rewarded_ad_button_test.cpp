/*
 * Takes a rewarded-ad offer button through its states against an ad system the tests work by hand,
 * so each test decides when an ad is ready and how it ends. The fixture builds the manager, the
 * waiting and content faces and the button. A test then sets the system's ready flag, activates an
 * offer and taps it, and Ready or Answer stands in for the ad's own callbacks. Answer follows a
 * tap, because the tap is what starts a show. Counters bound to each offer tell which action ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "tests/shell/ads_test_support.h"
#include "tests/support/HandAds.h"

using zolt::AdsPlacement;
using State = zolt::RewardedAdButton::State;

namespace {

using HandAdsSystem = testsupport::HandAds;

// Inside this class the bare name Button means the fixture itself, so the UI component is written
// engine::Button.
class Button : public ::testing::Test {
 protected:
  Button() {
    // The flag is static and outlives a fixture, so a value left by an earlier test would carry
    // over.
    zolt::AdsManager::AdsBlocked = false;
    engine::GameObject& ads = eng.PersistentScene().CreateObject("Ads");
    system = &ads.AddComponent<HandAdsSystem>();
    manager.Initialize(*system, ads.AddComponent<adstest::SwitchNoAds>());
    engine::GameObject& root = eng.PersistentScene().CreateObject("offer");
    engine::RectTransform::Ensure(root);
    waiting = &root.AddChild("waiting");
    content = &root.AddChild("content");
    uiButton = &root.AddComponent<engine::Button>();
    button = &root.AddComponent<zolt::RewardedAdButton>();
    button->SetParts(&manager, waiting, content, uiButton);
    shownSub = button->OnAdShown().Subscribe([this](const AdsPlacement* p) { shown.push_back(p); });
  }
  void Tap() {
    uiButton->Click();
    backend.Step();
  }
  // The two faces exclude each other, and the button takes taps in Activated alone: for Loading
  // with false, waiting shows, content is hidden and the button is not interactable.
  void ExpectFace(State state, bool contentFace) {
    EXPECT_EQ(button->currentState(), state);
    EXPECT_EQ(content->activeSelf(), contentFace);
    EXPECT_EQ(waiting->activeSelf(), !contentFace);
    EXPECT_EQ(uiButton->interactable(), state == State::Activated);
  }
  // The action holds a reference, so the counter must live as long as the action can still be run.
  std::function<void()> Count(int& n) {
    return [&n] { ++n; };
  }

  // Declared first because eng is taken from it; members are destroyed in reverse order, so the
  // backend outlives the others.
  engine::HeadlessBackend backend{{"", 1, false}};
  engine::Engine& eng = backend.engine();
  zolt::AdsManager manager;
  HandAdsSystem* system = nullptr;
  engine::GameObject* waiting = nullptr;
  engine::GameObject* content = nullptr;
  engine::Button* uiButton = nullptr;
  zolt::RewardedAdButton* button = nullptr;
  std::vector<const AdsPlacement*> shown;
  engine::Subscription shownSub;
  AdsPlacement pouch{1, "coin_pouch"};
  AdsPlacement bonus{2, "daily_bonus"};
};

TEST_F(Button, StartsInertAndASecondActivateChangesNothing) {
  EXPECT_FALSE(uiButton->interactable());
  system->ready = true;
  int paid = 0, other = 0;
  button->Activate(&pouch, Count(paid));
  button->Activate(&bonus, Count(other));
  // The event comes when the offer opens, before any tap, and the second Activate adds no entry.
  EXPECT_EQ(shown, std::vector<const AdsPlacement*>{&pouch});
  EXPECT_EQ(button->currentPlacement(), &pouch);
  ExpectFace(State::Activated, true);
  Tap();
  system->Answer(true);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(other, 0);
}

TEST_F(Button, APaidOutAdRunsTheActionOnceAndEndsTheOffer) {
  system->ready = true;
  int paid = 0;
  button->Activate(&pouch, Count(paid));
  Tap();
  EXPECT_EQ(button->currentState(), State::Pending);
  EXPECT_FALSE(uiButton->interactable());
  // A second tap while the ad plays starts nothing.
  Tap();
  EXPECT_EQ(system->shows, 1);
  system->Answer(true);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(button->currentState(), State::Deactivated);
  EXPECT_FALSE(uiButton->interactable());
  // The same button takes a new offer afterwards.
  button->Activate(&bonus, nullptr);
  EXPECT_EQ(button->currentState(), State::Activated);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Button, WaitsForTheFirstReadyNotificationOnly) {
  button->Activate(&pouch, nullptr);
  ExpectFace(State::Loading, false);
  system->ready = true;
  system->Ready();
  ExpectFace(State::Activated, true);
  Tap();
  system->Ready();  // the listener is gone, and Pending ignores it anyway
  EXPECT_EQ(button->currentState(), State::Pending);
}

TEST_F(Button, AnAdClosedEarlyReopensTheOffer) {
  for (bool anotherAd : {true, false}) {
    SCOPED_TRACE(anotherAd ? "another ad loaded" : "none loaded");
    // The first round leaves its offer open, and Activate on an open offer changes nothing, so
    // without this the second round would keep an action whose counter is gone.
    button->Deactivate();
    system->ready = true;
    int paid = 0;
    button->Activate(&pouch, Count(paid));
    Tap();
    // Set while the ad is still playing, since the unpaid answer makes the button choose between
    // Activated and Loading.
    system->ready = anotherAd;
    system->Answer(false);
    EXPECT_EQ(paid, 0);
    ExpectFace(anotherAd ? State::Activated : State::Loading, anotherAd);
    if (!anotherAd) {
      system->Ready();
      ExpectFace(State::Activated, true);
    }
  }
}

TEST_F(Button, DeactivatedWhileLoadingStaysDeactivated) {
  button->Activate(&pouch, nullptr);
  button->Deactivate();
  // The notification arrives after the offer was withdrawn and must not bring it back.
  system->Ready();
  EXPECT_EQ(button->currentState(), State::Deactivated);
  EXPECT_FALSE(uiButton->interactable());
}

TEST_F(Button, DeactivatedWhilePendingStaysDeactivatedWhenTheAdReturnsUnpaid) {
  system->ready = true;
  int stale = 0, fresh = 0;
  button->Activate(&pouch, Count(stale));
  Tap();
  button->Deactivate();
  system->Answer(false);
  EXPECT_EQ(button->currentState(), State::Deactivated);
  EXPECT_FALSE(uiButton->interactable());
  // The screen's next offer is taken, with its own placement and action.
  button->Activate(&bonus, Count(fresh));
  EXPECT_EQ(button->currentPlacement(), &bonus);
  Tap();
  system->Answer(true);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(fresh, 1);
}

TEST_F(Button, AnOldAdPaysItsOwnOfferAndLeavesTheNewOneOpen) {
  system->ready = true;
  int old = 0, fresh = 0;
  button->Activate(&pouch, Count(old));
  Tap();
  button->Deactivate();
  button->Activate(&bonus, Count(fresh));
  EXPECT_EQ(button->currentState(), State::Activated);
  // This answers the pouch show. The action bound to that tap is paid, so old becomes 1, while the
  // bonus offer opened meanwhile is neither paid nor ended.
  system->Answer(true);
  EXPECT_EQ(old, 1);
  EXPECT_EQ(fresh, 0);
  EXPECT_EQ(button->currentState(), State::Activated);
  EXPECT_EQ(button->currentPlacement(), &bonus);
}

}  // namespace
