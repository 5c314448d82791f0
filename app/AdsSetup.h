#pragma once

namespace engine {
class Engine;
}
namespace zolt {
class AdsManager;
}

namespace app {

// The app's ads facade for the run, with the game config its no-ads state is read
// from, the request for support before a game opens offline, and the debug keys
// F5 (interstitial) and F6 (rewarded ad).
void SetUpAds(engine::Engine& engine);
// What the boot starts last: the mediation ad system over the simulated network
// behind the facade, the no-ads state and the banner during games.
void LoadAdsScene(engine::Engine& engine);

// The run's ads facade, or null before SetUpAds.
zolt::AdsManager* AppAdsManager(engine::Engine& engine);

}  // namespace app
