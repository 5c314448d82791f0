/*
 * Moves a value toward a target as a damped spring, one step per call. The Vec3 overload does the
 * work; the others pad with zeros, call it and copy the velocity back. Callers must keep the
 * velocity between steps.
 */
#include "engine/anim/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The spring's exponential decay, by its usual cubic approximation of exp(-x).
float Decay(float omega, float dt) {
  float x = omega * dt;
  // For omega 4 and dt 0.1, x is 0.4 and the result about 0.670, close to exp(-0.4).
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float dt) {
  // The negated test also turns away a NaN dt.
  if (!(dt > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float e = Decay(omega, dt);
  Vec3 change = current - target;
  Vec3 originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float len = change.Length();
  // Shortens the distance but keeps its direction; the target is then moved to match, so the step
  // still starts at current.
  if (len > maxChange && len > 0) change = change * (maxChange / len);
  target = current - change;
  Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * e;
  Vec3 out = target + (change + temp) * e;
  // Passing the target would be an overshoot: stop on it.
  if (Dot(originalTarget - current, out - originalTarget) > 0) {
    out = originalTarget;
    // Leftover speed would carry the next call past the target.
    velocity = {0, 0, 0};
  }
  return out;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt) {
  Vec3 v{velocity.x, velocity.y, 0};
  Vec3 r = SmoothDamp(Vec3{current.x, current.y, 0}, Vec3{target.x, target.y, 0}, v, smoothTime, maxSpeed, dt);
  velocity = {v.x, v.y};
  return r.xy();
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  Vec3 v{velocity, 0, 0};
  Vec3 r = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, v, smoothTime, maxSpeed, dt);
  velocity = v.x;
  return r.x;
}

}  // namespace engine
