#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

struct TrackEntry;
using TrackListener = std::function<void(const TrackEntry&)>;

// What one track plays, or waits in the track's queue to play next.
struct TrackEntry {
  int trackIndex = 0;
  std::string animationName;  // empty for an empty animation (the rest pose)
  bool loop = false;
  float trackTime = 0;  // seconds since it started
  float duration = 0;
  bool complete = false;  // a non-looping entry reached its end
  // Queued: seconds after the entry before it ends (its first pass when it loops).
  float delay = 0;
  // An empty animation clears its track once it has played.
  bool empty = false;
  uint64_t serial = 0;  // tells entries apart, also after one was replaced
  // This entry's own listeners; they run before the state's.
  TrackListener Start, Complete, End;
};

// Tracks of a skeleton: SetAnimation(track, name, loop) replaces what the track
// plays and drops its queue; AddAnimation queues behind it. Start runs when an entry
// begins, Complete at the end of each pass, End when an entry is replaced, followed
// or cleared. Entry pointers stay valid until that entry ends or is dropped.
class SkeletonAnimationState {
 public:
  using Listener = TrackListener;
  Listener Start, Complete, End;

  // Null (and a warning) when the skeleton has no animation of that name.
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  // Plays after the track's last entry (at once on an empty track), `delay` seconds
  // after that entry ends. Null (and a warning) for an unknown name.
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // Queues the rest pose for `mixDuration` seconds, after which the track is empty.
  TrackEntry* AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0);
  TrackEntry* GetCurrent(int track);
  // Entries waiting behind the current one.
  size_t QueuedCount(int track) const;
  // Ends the current entry and drops the queue.
  void ClearTrack(int track);
  void ClearTracks();
  void Update(float dt);
  void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
  // The pose of a part as track 0 sets it (the rest pose when nothing plays).
  SkeletonPose PoseOf(const std::string& part) const;

 private:
  friend class SkeletonAnimation;
  using EntryPtr = std::unique_ptr<TrackEntry>;
  enum class Kind { Start, Complete, End };

  EntryPtr MakeEntry(int track, const std::string& name, bool loop, float duration, bool empty);
  // Puts the entry on its track, ending the one it replaces.
  TrackEntry* Begin(EntryPtr entry);
  void Fire(Kind kind, const TrackEntry& entry);
  bool IsCurrent(int track, uint64_t serial) const;
  void Advance(int track, float dt);

  std::shared_ptr<const SkeletonData> data_;
  std::map<int, EntryPtr> tracks_;
  std::map<int, std::deque<EntryPtr>> queues_;
  uint64_t nextSerial_ = 0;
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
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0) {
    return state_.AddAnimation(track, name, loop, delay);
  }
  TrackEntry* AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0) {
    return state_.AddEmptyAnimation(track, mixDuration, delay);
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
