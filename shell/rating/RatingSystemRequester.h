#pragma once
#include <memory>

#include "engine/reactive/Subscription.h"
#include "framework/records/RecordIntProperty.h"
#include "framework/records/RecordStringProperty.h"

namespace zolt {

class RatingSystem;

// Counts the Normal result footers and, from the third one after a reset on, asks
// the rating system for its prompt. The count resets at start-up when the day of
// the month differs from the stored check date's.
class RatingSystemRequester {
 public:
  static constexpr const char* kDailyCountKey = "daily_count";
  static constexpr const char* kLastCheckDateKey = "last_rating_check_date";

  // The requester listens while the returned object lives; the boot keeps it.
  static std::unique_ptr<RatingSystemRequester> Build(RatingSystem& ratingSystem);

  int DailyCount() const { return dailyCount.Value(); }

 private:
  explicit RatingSystemRequester(RatingSystem& ratingSystem);
  void OnFooterShown();

  RatingSystem* ratingSystem_;
  Korvi::RecordIntProperty dailyCount;
  Korvi::RecordStringProperty lastCheckDate;
  engine::Subscription footerShown_;
};

}  // namespace zolt
