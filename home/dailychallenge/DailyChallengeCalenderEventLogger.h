#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

class Calender;

namespace zolt {

class DailyChallenge;

// Reports each date picked in the daily challenge's calendar, once the screen has
// set its calendar up.
class DailyChallengeCalenderEventLogger : public engine::Component {
 public:
  DailyChallengeCalenderEventLogger(DailyChallenge* dailyChallenge, Calender* calender);

  // The sub id of a picked date: year × 10000 + month × 100 + day.
  static int DateSubId(int year, int month, int day) { return year * 10000 + month * 100 + day; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ListenToCalender();

  engine::ComponentRef<DailyChallenge> _dailyChallenge;
  engine::ComponentRef<Calender> _calender;
  engine::Subscription _initialized;
  engine::Subscription _dateSelected;
};

}  // namespace zolt
