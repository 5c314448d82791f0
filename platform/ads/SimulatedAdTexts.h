#pragma once

namespace platform {

// Texts of the simulated ad, each under the key of the string tables and with its
// English text (shown as is until the tables are bound).
struct SimulatedAdText {
  const char* key;
  const char* english;
};

namespace SimulatedAdTexts {
inline constexpr SimulatedAdText kInterstitialTitle{"ads_sim_interstitial_title", "Advertisement"};
inline constexpr SimulatedAdText kRewardedTitle{"ads_sim_rewarded_title", "Rewarded ad"};
inline constexpr SimulatedAdText kBody{"ads_sim_body", "This is a simulated ad.\nNo real ad network is used."};
// {0}: whole seconds left before the reward is earned.
inline constexpr SimulatedAdText kRewardCountdown{"ads_sim_reward_countdown", "Reward in {0} s"};
inline constexpr SimulatedAdText kRewardEarned{"ads_sim_reward_earned", "Reward earned"};
inline constexpr SimulatedAdText kClose{"ads_sim_close", "Close"};
}  // namespace SimulatedAdTexts

}  // namespace platform
