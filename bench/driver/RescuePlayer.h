#pragma once
// The rescues in scripted games: the revive popup and the item offer at game over,
// accepted or refused as the driver's --offers option says.
#include <memory>
#include <string>

#include "bench/driver/AutoPlayer.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/modes/StepCounter.h"
#include "core/scene/NormalGameServices.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "features/items/ItemInterrupter.h"
#include "features/items/ItemSceneExtension.h"
#include "features/items/RerollController.h"
#include "features/items/RotationItemController.h"
#include "features/revive/RescueSceneExtension.h"
#include "features/revive/ReviveHandler.h"
#include "features/revive/RevivePopup.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/FakeAdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace driver {

enum class Offers { Off, Refuse, Accept };

inline bool ParseOffers(const std::string& text, Offers& out) {
  if (text == "off") out = Offers::Off;
  else if (text == "refuse") out = Offers::Refuse;
  else if (text == "accept") out = Offers::Accept;
  else return false;
  return true;
}

class RescuePlayer {
 public:
  explicit RescuePlayer(Offers mode) : mode_(mode) {}
  ~RescuePlayer() { zolt::EventBroadcaster::Unsubscribe<zolt::ReviveEvent>(this, &RescuePlayer::OnRevive); }
  RescuePlayer(const RescuePlayer&) = delete;
  RescuePlayer& operator=(const RescuePlayer&) = delete;

  // Before the game opens: the ads facade over the simulated network and the
  // rescues of every game scene (after the items).
  void SetUp(engine::Engine& engine) {
    if (mode_ == Offers::Off) return;
    engine::GameObject& go = engine.PersistentScene().CreateObject("Ads");
    auto& noAds = go.AddComponent<NoAds>();
    system_ = &go.AddComponent<zolt::FakeAdsSystem>();
    system_->SetParts(&ads_, &noAds);
    system_->network().SetLatency(platform::AdFormat::Rewarded, 200);
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::RescueSceneExtension>(&ads_));
    zolt::EventBroadcaster::Subscribe<zolt::ReviveEvent>(this, &RescuePlayer::OnRevive);
  }
  // Once the game scene is there.
  void Attach(engine::Scene& scene, const zolt::ItemSceneExtension::Built& items) {
    if (mode_ == Offers::Off) return;
    built_ = zolt::RescueSceneExtension::Find(scene);
    items_ = items;
    if (built_.itemOffer)
      offered_ = built_.itemOffer->OnInterrupt().Subscribe([this](const zolt::ItemInterrupter::InterruptPayload& p) {
        ++itemOffers;
        pointed_ = p.ItemControllerCanSaveGame;
      });
  }

  // Answers an offer on screen, or turns a shape the accepted rotation was for.
  // True when it took the frame.
  template <typename StepFn>
  bool Play(engine::HeadlessBackend& backend, const zolt::NormalGameScene::Parts& p, StepFn&& frame) {
    if (mode_ == Offers::Off) return false;
    KeepARerollForTheEnd(p);
    if (auto* popup = built_.revive ? dynamic_cast<zolt::RevivePopup*>(built_.revive->ShownPopup()) : nullptr) {
      if (popup != popup_) {
        popup_ = popup;
        answered_ = false;
        popupFrames_ = 0;
        ++reviveOffers;
      }
      // Its buttons listen from its first frame on.
      if (!answered_ && ++popupFrames_ > 1) {
        const zolt::RevivePopup::Parts& parts = popup->parts();
        if (mode_ == Offers::Refuse) {
          parts.closeButton->Click();
          answered_ = true;
        } else if (parts.reviveButton->currentState() == zolt::RewardedAdButton::State::Activated) {
          // The simulated viewer watches the ad to its reward.
          system_->network().ScriptShow(platform::AdFormat::Rewarded,
                                        {platform::AdShowOutcome::Completed, 300, ""});
          parts.reviveButton->gameObject().GetComponent<engine::Button>()->Click();
          answered_ = true;
        }
      }
      frame();
      return true;
    }
    popup_ = nullptr;
    if (built_.itemOffer && built_.itemOffer->OfferRunning()) {
      if (mode_ == Offers::Accept && pointed_) {
        zolt::ItemController* item = pointed_;
        pointed_ = nullptr;
        auto used = item->OnUse.Subscribe([this](zolt::UseItemInGameEvent::Type) { ++itemSaves; });
        item->TryUseItem();
        if (item == items_.rotation) turnsLeft_ = 12;
      }
      frame();
      return true;
    }
    // An accepted rotation: turn the turning shapes until one fits somewhere.
    if (turnsLeft_ > 0 && p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState()) {
      if (ChooseMove(p)) {
        turnsLeft_ = 0;
        return false;
      }
      --turnsLeft_;
      auto shapes = p.tray->ShapeObjectsLoaded();
      for (size_t i = 0; i < shapes.size(); ++i) {
        zolt::ShapeObject* s = shapes[(static_cast<size_t>(turnsLeft_) + i) % shapes.size()];
        if (!s || !s->InRotationMode) continue;
        backend.PointerDown(Screen(p, s->transform().position()));
        frame();
        backend.PointerUp();
        frame();
        break;
      }
      return true;
    }
    return false;
  }

  int reviveOffers = 0, revives = 0, itemOffers = 0, itemSaves = 0;

 private:
  // As a player who saves one reroll for the end: when the tray no longer fits,
  // once a game, a reroll comes into stock before the rescues are asked.
  void KeepARerollForTheEnd(const zolt::NormalGameScene::Parts& p) {
    const int step = p.stepCounter->StepCount();
    if (step < lastStep_) kept_ = false;  // a new game
    lastStep_ = step;
    if (kept_ || !items_.reroll || p.pipeline->CurrentState() != &p.pipeline->CheckProgressState() || ChooseMove(p))
      return;
    zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
    if (!services || !services->inventory || !services->items) return;
    services->inventory->Obtain(services->items->Get("reroll"), 1, -1);
    kept_ = true;
  }
  class NoAds : public zolt::NoAdsController {
   public:
    bool NoAdsOn() const override { return false; }
  };
  void OnRevive(const zolt::ReviveEvent&) { ++revives; }

  Offers mode_;
  zolt::AdsManager ads_;
  zolt::FakeAdsSystem* system_ = nullptr;
  zolt::RescueSceneExtension::Built built_;
  zolt::ItemSceneExtension::Built items_;
  engine::Subscription offered_;
  zolt::ItemController* pointed_ = nullptr;
  zolt::RevivePopup* popup_ = nullptr;
  bool answered_ = false;
  int popupFrames_ = 0;
  int turnsLeft_ = 0;
  bool kept_ = false;
  int lastStep_ = 0;
};

}  // namespace driver
