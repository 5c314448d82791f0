/*
 * Picks one of four sub-rules for each deal from the block count, the score and the average score,
 * then announces the result to subscribers. A sparse board takes the booster; otherwise the killer
 * and semi-killer can each come once per score bucket, and the ordinary rule fills the rest. Two
 * flags and the last score carry this from deal to deal, and they are what is saved, loaded and
 * reset.
 */
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"

#include <algorithm>

#include "core/environment/GameEnvironment.h"
#include "core/records/HighScoreManager.h"
#include "core/records/IScoreAverageSource.h"
#include "framework/economy/SaveConvert.h"
#include "skin_model/model/KeyNotFoundException.h"

namespace zolt {

namespace {

const Korvi::Save::SaveValue& Required(const Korvi::Save::SaveDict& data, const char* key) {
  const Korvi::Save::SaveValue* v = data.Find(key);
  if (!v) throw KeyNotFoundException(std::string("complete_zolt_factory :: missing \"") + key + "\"");
  return *v;
}

}  // namespace

// One event shared by every instance and created on first use, so a subscriber hears the pulls of
// all of them.
engine::Event<const ShapeFactoryPullData&>& ShapeFactory_ZoltComplete::OnNewShapesPulled() {
  static engine::Event<const ShapeFactoryPullData&> event;
  return event;
}

void ShapeFactory_ZoltComplete::OnInitialized() {
  for (const auto& rule : {_boosterFactory, _ordinaryFactory, _killerFactory, _semiKillerFactory})
    rule->Initialize(*Environment());
}

std::vector<const Shape*> ShapeFactory_ZoltComplete::Deal(int count) {
  const int blocks = BlockOnBoardCount();
  ShapeFactory* rule = _ordinaryFactory.get();
  const char* name = "normal";
  if (blocks <= _startBoosterTill) {
    rule = _boosterFactory.get();
    name = "booster";
  } else {
    const int s = DefaultScore();
    const int k = (s < kEarlyKillerBelow && _earlyKillerSet) ? kEarlyKillerBucket : _killerSetRepeat;
    // Integer division gives the score's bucket, and a new bucket arms the rule again. With k =
    // 1000, going from 950 to 1010 changes bucket 0 to 1, while 1010 to 1990 stays in 1. Booster
    // deals skip this step, so the next other deal compares against the score from before them.
    if (s / k != _lastLoadedScore / k) _killerInvoked = false;
    if (s / _semiKillerSetRepeat != _lastLoadedScore / _semiKillerSetRepeat) _semiKillerInvoked = false;
    _lastLoadedScore = s;

    // Without the early set the higher value is the bar: _killerSetFrom 3000 with a best score of
    // 5200 gives 5200.
    const int killerFrom =
        _earlyKillerSet ? kEarlyKillerFrom
                        : std::max(_killerSetFrom, _highScoreManager ? _highScoreManager->DefaultGlobalHighScore() : 0);
    // With no counted game the average is NaN and never reaches the bar.
    const float average = _statisticsManager ? _statisticsManager->ScoreAverage() : IScoreAverageSource::Current();
    // The killer is tested first; when it is dealt the semi-killer flag stays as it was, so that
    // rule can still come on a later deal.
    if (blocks >= kKillerBlocks && !_killerInvoked && s >= killerFrom) {
      _killerInvoked = true;
      rule = _killerFactory.get();
      name = "killer";
    } else if (!_semiKillerInvoked && s >= _semiKillerSetFrom &&
               average >= static_cast<float>(_semiKillerSetAverageScore) && blocks >= kSemiKillerBlocks) {
      _semiKillerInvoked = true;
      rule = _semiKillerFactory.get();
      name = "semi_killer";
    }
  }
  std::vector<const Shape*> shapes = rule->PullShapes(count);
  if (OnNewShapesPulled().HasSubscribers()) OnNewShapesPulled().Invoke(ShapeFactoryPullData{name, shapes, _roundLoaded});
  return shapes;
}

Korvi::Save::SaveDict ShapeFactory_ZoltComplete::GetSaveData() {
  Korvi::Save::SaveDict data;
  data.Append("killer_invoked", _killerInvoked);
  data.Append("semikiller_invoked", _semiKillerInvoked);
  data.Append("last_loaded_score", static_cast<int32_t>(_lastLoadedScore));
  return data;
}

void ShapeFactory_ZoltComplete::Load(const Korvi::Save::SaveDict* data) {
  if (!data) throw KeyNotFoundException("complete_zolt_factory :: the record is not a dictionary");
  // All three values are read before any is stored, so a missing key that throws leaves the state
  // unchanged.
  const bool killer = Korvi::SaveConvert::ToBoolean(Required(*data, "killer_invoked"));
  const bool semiKiller = Korvi::SaveConvert::ToBoolean(Required(*data, "semikiller_invoked"));
  const int last = Korvi::SaveConvert::ToInt32(Required(*data, "last_loaded_score"));
  _killerInvoked = killer;
  _semiKillerInvoked = semiKiller;
  _lastLoadedScore = last;
}

void ShapeFactory_ZoltComplete::OnEnvironmentReset() {
  _killerInvoked = false;
  _semiKillerInvoked = false;
  _lastLoadedScore = 0;
}

void ShapeFactory_ZoltComplete::CollectCandidates(std::vector<const Shape*>& out) const {
  // The order sets the fallback's preference, booster shapes first; a sub-rule that is null or not
  // a DealingRule adds nothing.
  for (const auto& rule : {_boosterFactory, _ordinaryFactory, _killerFactory, _semiKillerFactory})
    if (auto* r = dynamic_cast<const DealingRule*>(rule.get())) r->CollectCandidates(out);
}

}  // namespace zolt
