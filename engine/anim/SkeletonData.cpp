/*
 * Stores keyframed poses for a flat set of parts and blends them at a given time. FindAnimation
 * picks an animation by name, and Sample turns that animation, a part name and a time into an
 * offset, rotation and scale relative to the rest pose. TutorialCharacter builds one shared
 * skeleton whose animations refer to parts by name, so a renamed part must be renamed in the keys
 * too.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/render/ProceduralSprites.h"

namespace engine {

// The result points into the animations vector, so changing that vector can leave it dangling.
// With duplicate names the first one wins.
const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& name) const {
  for (auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// Holds the end keys outside the keyed range: t is not wrapped by the animation's duration here.
SkeletonPose SkeletonData::Sample(const SkeletonAnimationData& anim, const std::string& part, float t) {
  auto it = anim.keys.find(part);
  if (it == anim.keys.end() || it->second.empty()) return {};
  const auto& k = it->second;
  if (t <= k.front().time) return {k.front().offset, k.front().rotationDeg, k.front().scale};
  for (size_t i = 1; i < k.size(); ++i) {
    if (t <= k[i].time) {
      float span = k[i].time - k[i - 1].time;
      float u = span > 0 ? (t - k[i - 1].time) / span : 1;
      // With the tutorial's idle body at t = 0.5, the keys at 0 and 1 give u = 0.5, so the offset
      // is (0, 0.015) and the scale (1.01, 0.99).
      return {Lerp(k[i - 1].offset, k[i].offset, u), Lerp(k[i - 1].rotationDeg, k[i].rotationDeg, u),
              Lerp(k[i - 1].scale, k[i].scale, u)};
    }
  }
  return {k.back().offset, k.back().rotationDeg, k.back().scale};
}

std::shared_ptr<const SkeletonData> SkeletonData::TutorialCharacter() {
  static const std::shared_ptr<const SkeletonData> data = [] {
    auto d = std::make_shared<SkeletonData>();
    Color body(1.0f, 0.78f, 0.25f), dark(0.15f, 0.12f, 0.1f), white = Color::White();
    auto round = ProceduralSprites::Block(body);
    auto disc = ProceduralSprites::SoftCircle();
    d->parts = {
        {"arm_l", round, body, {-0.62f, -0.1f}, {0.35f, 0.6f}, 0},
        {"arm_r", round, body, {0.62f, -0.1f}, {0.35f, 0.6f}, 0},
        {"body", round, body, {0, 0}, {1.3f, 1.3f}, 1},
        {"eye_l", disc, white, {-0.25f, 0.2f}, {0.42f, 0.42f}, 2},
        {"eye_r", disc, white, {0.25f, 0.2f}, {0.42f, 0.42f}, 2},
        {"pupil_l", disc, dark, {-0.23f, 0.18f}, {0.2f, 0.2f}, 3},
        {"pupil_r", disc, dark, {0.27f, 0.18f}, {0.2f, 0.2f}, 3},
        {"mouth", round, dark, {0, -0.3f}, {0.3f, 0.08f}, 3},
    };
    SkeletonAnimationData idle{"idle", 2.0f, {}};
    idle.keys["body"] = {{0, {0, 0}, 0, {1, 1}}, {1, {0, 0.03f}, 0, {1.02f, 0.98f}}, {2, {0, 0}, 0, {1, 1}}};
    SkeletonAnimationData happy{"succecs", 0.8f, {}};
    // Parts have no parent to follow, so each one is keyed with the same lift; otherwise the eyes
    // would stay behind when the body hops.
    for (const char* p : {"body", "eye_l", "eye_r", "pupil_l", "pupil_r", "mouth", "arm_l", "arm_r"})
      happy.keys[p] = {{0, {0, 0}, 0, {1, 1}}, {0.4f, {0, 0.3f}, 0, {1, 1}}, {0.8f, {0, 0}, 0, {1, 1}}};
    // The arms and mouth overwrite the common keys from the loop, so these lines must come after
    // it.
    happy.keys["arm_l"] = {{0, {0, 0}, 0, {1, 1}}, {0.4f, {-0.1f, 0.6f}, -40, {1, 1}}, {0.8f, {0, 0}, 0, {1, 1}}};
    happy.keys["arm_r"] = {{0, {0, 0}, 0, {1, 1}}, {0.4f, {0.1f, 0.6f}, 40, {1, 1}}, {0.8f, {0, 0}, 0, {1, 1}}};
    happy.keys["mouth"] = {{0, {0, 0}, 0, {1, 1}}, {0.4f, {0, 0.3f}, 0, {1.5f, 2.5f}}, {0.8f, {0, 0}, 0, {1, 1}}};
    SkeletonAnimationData talk{"speedwagon", 0.6f, {}};
    talk.keys["mouth"] = {{0, {0, 0}, 0, {1, 1}}, {0.15f, {0, 0}, 0, {0.8f, 3}}, {0.3f, {0, 0}, 0, {1, 1}},
                          {0.45f, {0, 0}, 0, {0.8f, 2.5f}}, {0.6f, {0, 0}, 0, {1, 1}}};
    talk.keys["arm_r"] = {{0, {0, 0}, 0, {1, 1}}, {0.3f, {0.1f, 0.4f}, 60, {1, 1}}, {0.6f, {0, 0}, 0, {1, 1}}};
    d->animations = {idle, happy, talk};
    // The stable sort keeps the listed order among equal values, so eye_l stays ahead of eye_r.
    std::stable_sort(d->parts.begin(), d->parts.end(),
                     [](const SkeletonPart& a, const SkeletonPart& b) { return a.order < b.order; });
    return std::shared_ptr<const SkeletonData>(d);
  }();
  return data;
}

}  // namespace engine
