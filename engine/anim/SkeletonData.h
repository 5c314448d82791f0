#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A tiny stand-in for 2D skeletal animation: a skeleton is a few flat parts, each an
// animated offset, rotation and scale from its rest pose; an animation keys those per
// part over its duration (linear between keys, looping back to the first key).
struct SkeletonPart {
  std::string name;
  std::shared_ptr<const Sprite> sprite;  // null: a soft circle
  Color color = Color::White();
  Vec2 offset;        // rest position from the skeleton's origin, in skeleton units
  Vec2 size{1, 1};
  int order = 0;      // draw order among the parts
};

struct SkeletonKey {
  float time = 0;  // seconds
  Vec2 offset;     // added to the rest offset
  float rotationDeg = 0;
  Vec2 scale{1, 1};
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 1;
  std::map<std::string, std::vector<SkeletonKey>> keys;  // by part name, in time order
};

struct SkeletonPose {
  Vec2 offset;
  float rotationDeg = 0;
  Vec2 scale{1, 1};
};

class SkeletonData {
 public:
  std::vector<SkeletonPart> parts;
  std::vector<SkeletonAnimationData> animations;

  const SkeletonAnimationData* FindAnimation(const std::string& name) const;
  // The pose of a part at time t of an animation (the rest pose when it is not keyed).
  static SkeletonPose Sample(const SkeletonAnimationData& anim, const std::string& part, float t);

  // The tutorial character: a round body with eyes and arms, with the animations
  // "idle", "succecs" (a happy hop) and "speedwagon" (talking, an arm waving).
  static std::shared_ptr<const SkeletonData> TutorialCharacter();
};

}  // namespace engine
