#pragma once
#include <limits>

namespace zolt {

// The statistics' average final score, which the home side provides. Without a
// registered source the average is not a number, so every comparison with it fails.
class IScoreAverageSource {
 public:
  virtual ~IScoreAverageSource() = default;
  virtual float ScoreAverage() const = 0;

  // The source stays owned by the caller, who unregisters it (nullptr) before it goes.
  static void Register(const IScoreAverageSource* source) { registered_ = source; }
  static float Current() {
    return registered_ ? registered_->ScoreAverage() : std::numeric_limits<float>::quiet_NaN();
  }

 private:
  static inline const IScoreAverageSource* registered_ = nullptr;
};

}  // namespace zolt
