/*
 * Builds time-ordered keyframes and evaluates a cubic Hermite curve through them. FromPoints
 * derives the tangents that Linear and EaseInOut rely on, and Evaluate searches the keys by binary
 * search, so every way of building a curve must leave them sorted by time.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::FromPoints(const std::vector<Vec2>& points, TangentMode mode) {
  std::vector<Vec2> p = points;
  std::stable_sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  auto slope = [&](size_t a, size_t b) {
    float dt = p[b].x - p[a].x;
    // Points sharing a time have no finite slope, so they count as flat.
    return dt > 0 ? (p[b].y - p[a].y) / dt : 0.0f;
  };
  std::vector<Keyframe> keys;
  keys.reserve(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    Keyframe k{p[i].x, p[i].y, 0, 0};
    const bool first = i == 0, last = i + 1 == p.size();
    if (mode == TangentMode::Linear) {
      if (!first) k.inTangent = slope(i - 1, i);
      if (!last) k.outTangent = slope(i, i + 1);
    } else if (!first && !last) {
      // One slope for both sides keeps the curve smooth through the key: for (0,0), (1,2), (3,2)
      // the middle key gets (2 - 0) / (3 - 0), about 0.67.
      k.inTangent = k.outTangent = slope(i - 1, i + 1);
    }
    keys.push_back(k);
  }
  AnimationCurve c;
  // Already in time order, so the sorting constructor is not needed.
  c.keys_ = std::move(keys);
  return c;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return FromPoints({{t0, v0}, {t1, v1}}, TangentMode::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return FromPoints({{t0, v0}, {t1, v1}}, TangentMode::Smooth);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than t. Among keys sharing a time the last one starts the next
  // segment, so duplicates make a step.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // The tangents are slopes per unit of time, so dt scales them to the segment. EaseInOut(0, 0, 1,
  // 1) at 0.25 has flat ends and leaves only h01 = 0.15625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
