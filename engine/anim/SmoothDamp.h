#pragma once
#include "engine/core/Math.h"

namespace engine {

// Critically damped approach of current to target in about smoothTime seconds,
// never faster than maxSpeed; velocity carries the state between calls. It never
// overshoots the target. dt <= 0 leaves everything as it is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float dt);

}  // namespace engine
