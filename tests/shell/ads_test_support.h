#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/time/DeviceClock.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/FakeAdsSystem.h"
#include "shell_base/ads/NoAdsController.h"

namespace adstest {

// A no-ads state the test switches.
class SwitchNoAds : public zolt::NoAdsController {
 public:
  bool on = false;
  bool NoAdsOn() const override { return on; }
  void Enable() {
    on = true;
    InvokeOnNoAdsEnabled();
  }
};

// The ads facade over the fake system and its simulated network, on the headless
// backend's virtual clock, with the device clock pinned.
class AdsRig : public ::testing::Test {
 protected:
  AdsRig() {
    zolt::AdsManager::AdsBlocked = false;
    Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2026, 3, 1, 12, 0, 0));
    adsObject = &eng.PersistentScene().CreateObject("Ads");
    noAds = &adsObject->AddComponent<SwitchNoAds>();
    system = &adsObject->AddComponent<zolt::FakeAdsSystem>();
    system->SetParts(&manager, noAds);
    for (auto f : {platform::AdFormat::Banner, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded})
      net().SetLatency(f, 0);
  }
  ~AdsRig() override {
    Korvi::DeviceClock::Reset();
    zolt::AdsManager::AdsBlocked = false;
  }

  platform::SimulatedAdNetwork& net() { return system->network(); }
  // The system starts (and initialises the facade), and its first ads load.
  void Boot() { backend.RunFrames(2); }
  void RunMs(int ms) { backend.RunFrames(std::max(1, ms * 60 / 1000)); }
  void AdvanceClock(int seconds) { Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromSeconds(seconds)); }

  // Runs frames until the task ends (at most a minute of virtual time).
  template <typename T>
  T Finish(engine::Task<T>& task) {
    backend.RunUntil([&] { return task.IsDone(); }, 3600);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
  // Lets requested ads land first, as the frames between two calls would.
  zolt::AdsResult Interstitial(int closeAfterMs = 100) {
    backend.RunFrames(2);
    net().ScriptShow(platform::AdFormat::Interstitial, {platform::AdShowOutcome::Completed, closeAfterMs, ""});
    auto t = manager.ShowInterstitial(&placement);
    return Finish(t);
  }
  int Count(const std::string& call) const {
    const auto& calls = system->network().Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  engine::HeadlessBackend backend{{"", 1, false}};
  engine::Engine& eng = backend.engine();
  zolt::AdsManager manager;
  zolt::AdsPlacement placement{7, "restart"};
  engine::GameObject* adsObject = nullptr;
  SwitchNoAds* noAds = nullptr;
  zolt::FakeAdsSystem* system = nullptr;
};

}  // namespace adstest
