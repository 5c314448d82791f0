/*
 * Logs a user activity for each date selected on the calendar, starting only when the screen is
 * initialized. Start either subscribes at once or waits for the screen's OnInitialized event, and
 * both paths end in ListenToCalender.
 */
#include "home/dailychallenge/DailyChallengeCalenderEventLogger.h"

#include "framework/ui/calendar/Calender.h"
#include "home/dailychallenge/DailyChallenge.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

DailyChallengeCalenderEventLogger::DailyChallengeCalenderEventLogger(DailyChallenge* dailyChallenge,
                                                                     Calender* calender)
    : _dailyChallenge(dailyChallenge), _calender(calender) {}

void DailyChallengeCalenderEventLogger::Start() {
  DailyChallenge* screen = _dailyChallenge.get();
  if (!screen) return;
  if (screen->IsInitialized()) {
    ListenToCalender();
    return;
  }
  _initialized = screen->OnInitialized.Subscribe([this] { ListenToCalender(); });
}

void DailyChallengeCalenderEventLogger::OnDestroy() {
  _initialized.Dispose();
  _dateSelected.Dispose();
}

void DailyChallengeCalenderEventLogger::ListenToCalender() {
  Calender* calender = _calender.get();
  // Does nothing if a subscription is already live, so one pick is not logged twice.
  if (!calender || !_dateSelected.IsDisposed()) return;
  _dateSelected = calender->OnDateSelected.Subscribe([](const Korvi::DateTime& d) {
    // 7 March 2025 is sent as 20250307, with the full year, unlike the shorter template index.
    UserActivityEventLogger::LogActivity(UserActivityActionId::CLICK_DATE, DateSubId(d.Year(), d.Month(), d.Day()));
  });
}

}  // namespace zolt
