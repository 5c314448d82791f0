/*
 * Names the four ways a request to show an ad can end, with a fixed text for each.
 */
#pragma once

namespace zolt {

enum class AdsResult { NotLoaded = 0, Canceled = 1, Complete = 2, Blocked = 3 };

inline const char* ToString(AdsResult r) {
  switch (r) {
    case AdsResult::NotLoaded: return "NotLoaded";
    case AdsResult::Canceled: return "Canceled";
    case AdsResult::Complete: return "Complete";
    case AdsResult::Blocked: return "Blocked";
  }
  return "?";
}

}  // namespace zolt
