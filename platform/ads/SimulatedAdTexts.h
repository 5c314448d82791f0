#pragma once

namespace platform {

// Keys of the simulated ad's texts in the string tables.
struct SimulatedAdText {
  const char* key;
};

namespace SimulatedAdTexts {
inline constexpr SimulatedAdText kInterstitialTitle{"ads_sim_interstitial_title"};
inline constexpr SimulatedAdText kRewardedTitle{"ads_sim_rewarded_title"};
inline constexpr SimulatedAdText kBody{"ads_sim_body"};
// {0}: whole seconds left before the reward is earned.
inline constexpr SimulatedAdText kRewardCountdown{"ads_sim_reward_countdown"};
inline constexpr SimulatedAdText kRewardEarned{"ads_sim_reward_earned"};
inline constexpr SimulatedAdText kClose{"ads_sim_close"};
}  // namespace SimulatedAdTexts

}  // namespace platform
