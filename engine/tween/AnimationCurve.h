#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One key of a curve: value at time, with the slopes on either side of it.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class TangentMode {
  Linear,  // straight segments between keys
  Smooth,  // slope through the neighbours at inner keys, flat at the two ends
};

// A keyframed curve (transition eases, hand-made timing). Between keys it is a cubic
// Hermite segment; before the first key and after the last it holds their values.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys with their own tangents; sorted by time here.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Keys through the given (time, value) points with tangents of the given mode.
  static AnimationCurve FromPoints(const std::vector<Vec2>& points, TangentMode mode);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
