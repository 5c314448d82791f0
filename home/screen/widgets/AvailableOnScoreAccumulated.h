#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// Keeps its object active exactly while the accumulated score reaches the
// requirement. With a badge id, the game that first crosses the requirement while
// the widget watches marks that badge as new content.
class AvailableOnScoreAccumulated : public engine::Component {
 public:
  static constexpr int32_t kDefaultRequirement = 1000;

  // `accumulatedScore` answers its current value at once, then every change (the
  // score accumulator's record unless a test gives another).
  AvailableOnScoreAccumulated(engine::Observable<int> accumulatedScore, int32_t requirement = kDefaultRequirement,
                              std::string markDirtyId = {})
      : _accumulatedScore(std::move(accumulatedScore)), _requirement(requirement),
        _markDirtyId(std::move(markDirtyId)) {}
  explicit AvailableOnScoreAccumulated(int32_t requirement = kDefaultRequirement, std::string markDirtyId = {});

 protected:
  void Start() override;

 private:
  engine::Observable<int> _accumulatedScore;
  int32_t _requirement;
  std::string _markDirtyId;
  engine::Subscription _subscription;
  std::optional<int> _previous;
  bool _watchCrossing = false;
  bool _sourceGiven = true;
};

}  // namespace zolt
