#pragma once
#include <stdexcept>

namespace platform {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

inline const char* ToString(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "?";
}

// How a full-screen ad ended. Completed: watched to its end (a rewarded ad pays out).
enum class AdShowOutcome { Completed, ClosedEarly };

// The network could not play an ad it was asked to show.
class AdShowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
