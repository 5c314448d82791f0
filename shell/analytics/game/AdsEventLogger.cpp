/*
 * Turns the notifications of the ads facade into counted AdEvents. The handlers for shown ads
 * first raise the running total of their ad kind; then they, like the failure handlers and the
 * offer-viewed call, go through BroadcastAdEvent, which raises the count of the exact occurrence,
 * saves it and puts the event on the bus. The totals and counts sit in one process-wide slot that
 * is filled on first use and emptied by Shutdown, so the static calls work without a component.
 */
#include "shell/analytics/game/AdsEventLogger.h"

#include <memory>

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Log.h"
#include "framework/records/RecordIntProperty.h"
#include "framework/save/SaveManager.h"
#include "shell_base/ads/AdsManager.h"
#include "shell/analytics/game/AdsEventAccData.h"

namespace zolt {

namespace {

// The counts of the process, bound and loaded before the first count changes.
struct AccState {
  Korvi::RecordIntProperty interstitial{AdsEventLogger::kInterstitialAccKey, 0};
  Korvi::RecordIntProperty rewarded{AdsEventLogger::kRewardedAccKey, 0};
  Korvi::RecordIntProperty banner{AdsEventLogger::kBannerAccKey, 0};
  AdsEventAccData accData;
  std::string keyBuilder;
};

std::unique_ptr<AccState>& StateSlot() {
  static std::unique_ptr<AccState> state;
  return state;
}

// Loads once per filled slot, so saved counts cannot overwrite ones raised later in the process.
// After Shutdown the next call builds the state and loads it again.
AccState& State() {
  auto& slot = StateSlot();
  if (!slot) {
    slot = std::make_unique<AccState>();
    Korvi::Save::SaveManager::Load(slot->accData);
  }
  return *slot;
}

// These texts become part of the saved count keys, so changing one starts its counts again from
// zero. The return after the switch answers for a value outside the enumerators.
const char* TypeName(AdEvent::Type type) {
  switch (type) {
    case AdEvent::Type::rv: return "rv";
    case AdEvent::Type::is: return "is";
    case AdEvent::Type::ba: return "ba";
  }
  return "rv";
}

const char* StateName(AdEvent::State state) {
  switch (state) {
    case AdEvent::State::imps: return "imps";
    case AdEvent::State::imps_fail: return "imps_fail";
    case AdEvent::State::view: return "view";
  }
  return "imps";
}

void Increase(Korvi::RecordIntProperty& record) { record.SetValue(record.Value() + 1); }

// An ad system may report an event without a placement.
const AdsPlacement& OrNone(const AdsPlacement* placement) {
  // Static, so the returned reference stays valid after the call.
  static const AdsPlacement none{};
  return placement ? *placement : none;
}

}  // namespace

AdsEventLogger::AdsEventLogger(AdsManager& adsManager, AdsPlacement bannerInGame, AdsPlacement bannerHome,
                               AdsPlacement bannerResult)
    : _adsManager(&adsManager),
      _bannerInGame(std::move(bannerInGame)),
      _bannerHome(std::move(bannerHome)),
      _bannerResult(std::move(bannerResult)) {}

void AdsEventLogger::Awake() {
  // Called for its side effect: the saved counts are loaded before a notification can arrive.
  State();
  _showInterstitial = _adsManager->OnShowInterstitial.Subscribe([](const AdsPlacement* p) {
    // The total must rise before the broadcast, which copies it into the event: with 4
    // interstitials counted so far, this event carries 5.
    Increase(State().interstitial);
    BroadcastAdEvent(AdEvent::Type::is, AdEvent::State::imps, OrNone(p));
  });
  // A failure leaves the total alone and raises only its own occurrence count.
  _interstitialFail = _adsManager->OnInterstitialFail.Subscribe(
      [](const AdsPlacement* p) { BroadcastAdEvent(AdEvent::Type::is, AdEvent::State::imps_fail, OrNone(p)); });
  _showRewarded = _adsManager->OnShowRewarded.Subscribe([](const AdsPlacement* p) {
    Increase(State().rewarded);
    BroadcastAdEvent(AdEvent::Type::rv, AdEvent::State::imps, OrNone(p));
  });
  _rewardedFailed = _adsManager->OnRewardedFailed.Subscribe(
      [](const AdsPlacement* p) { BroadcastAdEvent(AdEvent::Type::rv, AdEvent::State::imps_fail, OrNone(p)); });
  // The reported placement is ignored; OnShowBanner picks one by where the player is.
  _showBanner = _adsManager->OnShowBanner.Subscribe([this](const AdsPlacement*) { OnShowBanner(); });
}

void AdsEventLogger::OnShowBanner() {
  Increase(State().banner);
  const AdsPlacement& placement = GetBannerPlacement();
  BroadcastAdEvent(AdEvent::Type::ba, AdEvent::State::imps, placement);
  engine::Log::Info("Show Banner :: " + placement.Name);
}

const AdsPlacement& AdsEventLogger::GetBannerPlacement() const {
  // An empty stack counts as home, so Current is asked only when something has been pushed.
  if (GamePlacementStack::Depth() == 0) return _bannerHome;
  switch (GamePlacementStack::Current()) {
    case GamePlacementStack::Placement::INGAME: return _bannerInGame;
    case GamePlacementStack::Placement::RESULT: return _bannerResult;
    default: return _bannerHome;
  }
}

void AdsEventLogger::LogRewardAdsButtonViewed(const AdsPlacement* placement) {
  if (!placement) return;
  BroadcastAdEvent(AdEvent::Type::rv, AdEvent::State::view, *placement);
}

// Type rv, state imps_fail and placement "revive" give "rv_imps_fail_revive". The buffer is reused
// between calls, but the caller receives a copy, so a later call does not change an earlier key.
std::string AdsEventLogger::KeyText(AdEvent::Type type, AdEvent::State state, const std::string& placementName) {
  std::string& key = State().keyBuilder;
  key.clear();
  key.append(TypeName(type)).append("_").append(StateName(state)).append("_").append(placementName);
  return key;
}

// The event carries two numbers: count is for this type, state and placement together, while
// count_imps is the running total of the type. A viewed offer therefore raises count and repeats
// the current count_imps. The count is handed to the save manager before listeners run.
void AdsEventLogger::BroadcastAdEvent(AdEvent::Type type, AdEvent::State state, const AdsPlacement& placement) {
  AccState& s = State();
  AdEvent e(type, state, placement.id, placement.Name);
  e.count = s.accData.Increase(KeyText(type, state, placement.Name));
  Korvi::Save::SaveManager::Save(s.accData);
  switch (type) {
    case AdEvent::Type::ba: e.count_imps = s.banner.Value(); break;
    case AdEvent::Type::is: e.count_imps = s.interstitial.Value(); break;
    case AdEvent::Type::rv: e.count_imps = s.rewarded.Value(); break;
  }
  EventBroadcaster::Broadcast(e);
}

void AdsEventLogger::Shutdown() { StateSlot().reset(); }

}  // namespace zolt
