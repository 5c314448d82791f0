#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "framework/time/DateTime.h"

namespace zolt {

// The store-rating prompt: at most once every 24 hours, and silent for about 1000
// days after the player chose to rate. Each answer goes out as RatingPopupEvent.
class RatingSystem {
 public:
  static constexpr const char* kLastRequestKey = "last_request_rating";
  static constexpr const char* kRequestCountKey = "request_rating_count";

  // Store pages (settings) and the popup's template.
  std::string urlIOS;
  std::string urlAndroid;
  engine::Prefab ratingRequestHandlerPrefab;
  // The page chosen for the running platform.
  std::string url;

  // Checks the platform and the 24-hour gate; when both allow, shows the prompt
  // and waits for its answer.
  engine::Task<> Request();

  // Whole hours from 2019-08-09 00:00 to time, truncated toward zero.
  static int GetHourOffset(const Korvi::DateTime& time);
};

}  // namespace zolt
