#include "shell/rating/RatingSystemRequester.h"

#include "core/result/NormalGameOverUI.h"
#include "engine/core/Log.h"
#include "framework/time/KorviStd.h"
#include "shell/rating/RatingSystem.h"

namespace zolt {

std::unique_ptr<RatingSystemRequester> RatingSystemRequester::Build(RatingSystem& ratingSystem) {
  return std::unique_ptr<RatingSystemRequester>(new RatingSystemRequester(ratingSystem));
}

RatingSystemRequester::RatingSystemRequester(RatingSystem& ratingSystem)
    : ratingSystem_(&ratingSystem),
      dailyCount(kDailyCountKey, 0),
      lastCheckDate(kLastCheckDateKey, Korvi::KorviStd::UtcNowAsString()) {
  try {
    const Korvi::DateTime checked = Korvi::KorviStd::ParseDateTime(lastCheckDate.Value());
    if (checked.Day() != Korvi::KorviStd::UtcNow().Day()) dailyCount.SetValue(0);
  } catch (const Korvi::FormatException&) {
    // An unreadable date counts as another day; the start goes on.
    engine::Log::Warning("Stored rating check date is unreadable: " + lastCheckDate.Value());
    dailyCount.SetValue(0);
  }
  footerShown_ = NormalGameOverUI::FooterShown().Subscribe([this] { OnFooterShown(); });
}

void RatingSystemRequester::OnFooterShown() {
  dailyCount.SetValue(dailyCount.Value() + 1);
  if (dailyCount.Value() > 2) ratingSystem_->Request().Forget();
}

}  // namespace zolt
