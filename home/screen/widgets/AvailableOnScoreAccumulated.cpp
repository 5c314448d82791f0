#include "home/screen/widgets/AvailableOnScoreAccumulated.h"

#include "core/records/ScoreAccumulator.h"
#include "engine/scene/GameObject.h"
#include "framework/dirtymark/DirtyMarkManager.h"

namespace zolt {

AvailableOnScoreAccumulated::AvailableOnScoreAccumulated(int32_t requirement, std::string markDirtyId)
    : _requirement(requirement), _markDirtyId(std::move(markDirtyId)), _sourceGiven(false) {}

void AvailableOnScoreAccumulated::Start() {
  // Read at start: the accumulator's record is bound to the store the app runs on.
  if (!_sourceGiven) _accumulatedScore = ScoreAccumulator::AccumulatedScore().AsObservable();
  _subscription = _accumulatedScore.Subscribe([this](int score) {
    if (!_previous) {
      // Only a score below the requirement at start can cross it; one already above marks nothing.
      _watchCrossing = !_markDirtyId.empty() && score < _requirement;
    } else if (_watchCrossing && *_previous < _requirement && score >= _requirement) {
      Korvi::DirtyMarkManager::MarkDirty(_markDirtyId);
    }
    _previous = score;
    gameObject().SetActive(score >= _requirement);
  });
}

}  // namespace zolt
