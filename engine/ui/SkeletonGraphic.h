#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton drawn by a canvas as one of its graphics: at the centre of its
// rectangle, `scale` canvas units per skeleton unit, in the canvas's draw order and
// under the alpha of the canvas groups above. Its tracks play on the game's scaled
// time (or unscaled), as the world form's do.
class SkeletonGraphic : public Graphic {
 public:
  explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data = SkeletonData::TutorialCharacter());

  SkeletonAnimationState& AnimationState() { return state_; }
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop) {
    return state_.SetAnimation(track, name, loop);
  }
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0) {
    return state_.AddAnimation(track, name, loop, delay);
  }
  TrackEntry* AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0) {
    return state_.AddEmptyAnimation(track, mixDuration, delay);
  }
  const SkeletonData& skeleton() const { return *data_; }

  float timeScale = 1;
  float scale = 1;
  std::string startingAnimation;  // played on track 0 when it starts, looping
  bool unscaledTime = false;

  void Populate(DrawList& list, const UiNodeState& state) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  SkeletonAnimationState state_;
};

}  // namespace engine
