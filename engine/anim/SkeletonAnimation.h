#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

// What one track plays.
struct TrackEntry {
  int trackIndex = 0;
  std::string animationName;
  bool loop = false;
  float trackTime = 0;  // seconds since it started
  float duration = 0;
  bool complete = false;  // a non-looping entry reached its end
};

// Tracks of a skeleton: SetAnimation(track, name, loop) replaces what the track
// plays. Start runs when an entry begins, Complete at the end of each pass, End when
// an entry is replaced or cleared.
class SkeletonAnimationState {
 public:
  using Listener = std::function<void(const TrackEntry&)>;
  Listener Start, Complete, End;

  // Null (and a warning) when the skeleton has no animation of that name.
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  TrackEntry* GetCurrent(int track);
  void ClearTrack(int track);
  void ClearTracks();
  void Update(float dt);
  void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
  // The pose of a part as track 0 sets it (the rest pose when nothing plays).
  SkeletonPose PoseOf(const std::string& part) const;

 private:
  friend class SkeletonAnimation;
  std::shared_ptr<const SkeletonData> data_;
  std::map<int, TrackEntry> tracks_;
};

// Draws a SkeletonData at its object's position, `scale` units per skeleton unit,
// and plays its tracks on the game's scaled time. Track 0 sets the pose; higher
// tracks only run their events.
class SkeletonAnimation : public Component, public DrawSource {
 public:
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = SkeletonData::TutorialCharacter());
  ~SkeletonAnimation() override;

  SkeletonAnimationState& AnimationState() { return state_; }
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop) {
    return state_.SetAnimation(track, name, loop);
  }
  const SkeletonData& skeleton() const { return *data_; }

  float timeScale = 1;
  float scale = 1;
  Color color = Color::White();
  DrawSpace space = DrawSpace::World;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  std::string startingAnimation;  // played on track 0 when it starts, looping
  bool unscaledTime = false;

  // The current pose of a part (after the last update).
  SkeletonPose PoseOf(const std::string& part) const;

  void Draw(DrawList& list) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  SkeletonAnimationState state_;
  bool registered_ = false;
};

}  // namespace engine
