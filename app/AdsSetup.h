#pragma once

namespace engine {
class Engine;
}
namespace zolt {
class AdsManager;
}

namespace app {

// Puts the app's ads up for the run: the ads facade behind the simulated ad
// network, with the no-ads state read from the game config, the banner during
// games, and the debug keys F5 (interstitial) and F6 (rewarded ad).
void SetUpAds(engine::Engine& engine);

// The run's ads facade, or null before SetUpAds.
zolt::AdsManager* AppAdsManager(engine::Engine& engine);

}  // namespace app
