#pragma once

namespace platform::SimulatedAdTexts {

// Keys of the simulated ad's texts in the string tables.
inline constexpr const char* kInterstitialTitle = "ads_sim_interstitial_title";
inline constexpr const char* kRewardedTitle = "ads_sim_rewarded_title";
inline constexpr const char* kBody = "ads_sim_body";
// {0}: whole seconds left before the reward is earned.
inline constexpr const char* kRewardCountdown = "ads_sim_reward_countdown";
inline constexpr const char* kRewardEarned = "ads_sim_reward_earned";
inline constexpr const char* kClose = "ads_sim_close";

}  // namespace platform::SimulatedAdTexts
