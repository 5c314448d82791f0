#include "features/balloon/SurpriseRewardGenerator.h"

#include "core/environment/GamePlacementStack.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GameLoader.h"
#include "core/records/PlayCounter.h"
#include "core/scoring/InGameLevelController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "features/balloon/SurpriseRewardBalloon.h"
#include "features/balloon/SurpriseRewardPopup.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

namespace {
using Placement = GamePlacementStack::Placement;
}

SurpriseRewardGenerator::SurpriseRewardGenerator(Parts parts) : _parts(std::move(parts)) {}

void SurpriseRewardGenerator::Initialize(InGameLevelController& levelController) {
  if (!_wired) {
    _wired = true;
    // A restart keeps the scene but starts a new game, which reads the count again.
    _startPlay = GameLoader::OnStartPlay().Subscribe([this] { ReadGameOverCount(); });
    // A popup left open when the game-over rescues begin would sit under their
    // offer, and its balloon is gone: close it first.
    _location = GamePlacementStack::CurrentReactive().Subscribe([this](Placement at) {
      if (_enabled && at == Placement::OVER_INTERRUPT) CloseOpenPopup();
    });
  }
  ReadGameOverCount();
  _levelUp = levelController.LevelUp.Subscribe([this](int32_t newLevel, int32_t) {
    if (_enabled && newLevel > 0 && newLevel % kEveryLevels == 0) GenerateSurpriseBalloon();
  });
}

void SurpriseRewardGenerator::ReadGameOverCount() { _enabled = PlayCounter::GameOverCount() >= 1; }

void SurpriseRewardGenerator::OnDestroy() {
  _levelUp.Dispose();
  _startPlay.Dispose();
  _location.Dispose();
  _popupClosed.Dispose();
  _balloonClicks.Clear();
}

const SurpriseReward* SurpriseRewardGenerator::RandomSurpriseReward() const {
  // Drawing among the reachable entries is the same uniform draw as drawing again
  // until one is reachable, and it cannot spin forever on a table none reaches.
  const int playCount = PlayCounter::PlayCount().Value();
  std::vector<const SurpriseReward*> reachable;
  for (const SurpriseReward& r : _parts.surpriseRewards)
    if (playCount >= r.appearFrom) reachable.push_back(&r);
  if (reachable.empty()) return nullptr;
  return reachable[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(reachable.size())))];
}

void SurpriseRewardGenerator::GenerateSurpriseBalloon() {
  if (!gameObject().activeInHierarchy()) return;
  const SurpriseReward* reward = RandomSurpriseReward();
  if (!reward) {
    engine::Log::Warning("SurpriseRewardGenerator :: no reward reachable at play count {0}",
                         PlayCounter::PlayCount().Value());
    return;
  }
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  engine::GameObject& go = engine->Instantiate(_parts.rewardBalloonPrefab, &transform());
  go.transform().SetLocalPosition({0, 0, 0});
  auto* balloon = go.GetComponent<SurpriseRewardBalloon>();
  if (!balloon) {
    engine->Destroy(go);
    return;
  }
  balloon->FetchReward(*reward);
  balloon->SetCamera(_parts.camera);
  balloon->Play();
  _balloonClicks.Add(balloon->OnClick.Subscribe([this](SurpriseRewardBalloon& b) { OpenRewardPopup(b); }));
}

void SurpriseRewardGenerator::OpenRewardPopup(SurpriseRewardBalloon& balloon) {
  // The tap may arrive after the game-over rescues began (the balloon goes with
  // them), or while another balloon's popup is open.
  if (balloon.Removed() || GamePlacementStack::CurrentReactive().Value() != Placement::INGAME || _openPopup ||
      !_parts.uiFrame) {
    balloon.ResumeSequence();
    return;
  }
  UIPropertiesPtr properties = UIProperties::Get();
  properties->Set(SurpriseRewardPopup::kReward, balloon.Reward());
  UIPopup* popup = _parts.uiFrame->ShowPopup(SurpriseRewardPopup::kId, properties);
  if (!popup) {
    balloon.ResumeSequence();
    return;
  }
  _openPopup.Reset(popup);
  engine::ComponentRef<SurpriseRewardBalloon> ref(&balloon);
  _popupClosed = popup->OnClose.Subscribe([this, popup, ref] { OnPopupClosed(*popup, ref); });
}

void SurpriseRewardGenerator::CloseOpenPopup() {
  UIPopup* popup = _openPopup.get();
  if (!popup || !popup->IsOpened()) return;
  // It is the top one: the rescues push their location before they open anything.
  if (PopupLayer* layer = _parts.uiFrame ? _parts.uiFrame->GetPopupLayer() : nullptr) layer->ClosePopup(popup);
}

void SurpriseRewardGenerator::OnPopupClosed(UIPopup& popup, engine::ComponentRef<SurpriseRewardBalloon> ref) {
  _openPopup.Reset();
  const bool earned = popup.Result()->GetInt(SurpriseRewardPopup::kGet) == 1;
  SurpriseRewardBalloon* balloon = ref.get();
  if (balloon && balloon->Removed()) balloon = nullptr;
  if (earned && balloon) {
    const SurpriseReward reward = balloon->Reward();
    const auto& r = reward.simpleItemReward;
    balloon->Remove();
    if (r.item) {
      auto* images = TransportableImageController::Instance();
      UITransportDestination* dst = UITransportDestination::Get(kDestinationPrefix + r.item->Name());
      if (images && dst)
        for (int i = 0; i < r.amount; ++i)
          images->StartTransportation(r.sprite, dst, {0, 0}, {kFlightSize, kFlightSize},
                                      static_cast<float>(i) * kFlightInterval);
      GetItemFromSourceEvent e;
      e.itemId = r.item->Id();
      e.itemName = r.item->Name();
      e.amount = r.amount;
      e.scene = "Game screen";
      e.source = "Rewarded ad";
      EventBroadcaster::Broadcast(e);
    }
  } else if (balloon) {
    balloon->ResumeSequence();
  }
  // Last: this ends the subscription whose handler is running.
  _popupClosed.Dispose();
}

}  // namespace zolt
