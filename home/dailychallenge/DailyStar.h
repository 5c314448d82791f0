#pragma once
#include <deque>
#include <set>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"

class Calender;
class DateSelector;

namespace zolt {

class DailyChallengeRecord;

// One star on a calendar day: a plain mark on a cleared day, or a stamp that
// lands on the day just cleared.
class DailyStar : public engine::Component {
 public:
  explicit DailyStar(engine::Image& image) : _imageObject(&image) {}
  void MarkOn(DateSelector& selector);
  void StampOn(DateSelector& selector);
  bool IsStamping() const { return _stamp.IsActive(); }

 protected:
  void OnDestroy() override { _stamp.Kill(); }

 private:
  engine::ComponentRef<engine::Image> _imageObject;
  engine::SequenceHandle _stamp;
};

// The calendar's stars, pooled: every refresh takes them all back and marks the
// cleared days again.
class DailyStarController : public engine::Component {
 public:
  DailyStarController(Calender& calender, engine::GameObject& pool) : _calender(&calender), _pool(&pool) {}

  void MarkDailyStars(const DailyChallengeRecord& record);
  void StampDailyStar(DateSelector& selector);
  DailyStar& GetDailyStar();
  void RetrieveAll();
  size_t ActiveCount() const { return _activeDailyStars.size(); }

 private:
  engine::ComponentRef<Calender> _calender;
  engine::GameObject* _pool;
  std::deque<DailyStar*> _dailyStarPool;
  std::set<DailyStar*> _activeDailyStars;
};

}  // namespace zolt
