/*
 * Plays named animations on numbered tracks and draws the skeleton's parts in the pose that track
 * 0 gives. The component's Update passes scaled time to the state, which advances each track,
 * fires its listeners and hands over to queued entries. Draw then samples the pose from the
 * current track time, so no pose is stored between frames. Listeners may change tracks while they
 * run, so the code looks entries up again by serial after each call instead of trusting old
 * references.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"

namespace engine {

SkeletonAnimationState::EntryPtr SkeletonAnimationState::MakeEntry(int track, const std::string& name, bool loop,
                                                                   float duration, bool empty) {
  auto e = std::make_unique<TrackEntry>();
  e->trackIndex = track;
  e->animationName = name;
  e->loop = loop;
  e->duration = duration;
  e->empty = empty;
  // Serials start at 1 and are not reused, so a replacement is recognised even if it plays the
  // same animation on the same track.
  e->serial = ++nextSerial_;
  return e;
}

// The entry's own listener runs first, then the state's. Both are called through copies, so a
// listener may also reassign itself or the state's listener while it runs.
void SkeletonAnimationState::Fire(Kind kind, const TrackEntry& entry) {
  // Copies: a listener may replace or clear the entry it hears about.
  const TrackEntry copy = entry;
  const TrackListener& own = kind == Kind::Start ? copy.Start : kind == Kind::Complete ? copy.Complete : copy.End;
  if (own) own(copy);
  const Listener all = kind == Kind::Start ? Start : kind == Kind::Complete ? Complete : End;
  if (all) all(copy);
}

bool SkeletonAnimationState::IsCurrent(int track, uint64_t serial) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second->serial == serial;
}

// Returns null when a listener replaced or cleared the new entry before this call ended, so
// callers must not assume that the entry they asked for is playing.
TrackEntry* SkeletonAnimationState::Begin(EntryPtr entry) {
  const int track = entry->trackIndex;
  const uint64_t serial = entry->serial;
  if (auto it = tracks_.find(track); it != tracks_.end()) {
    EntryPtr old = std::move(it->second);
    // The old entry leaves the map before End fires, so a listener sees an empty track, and an
    // animation it adds starts at once.
    tracks_.erase(it);
    Fire(Kind::End, *old);
  }
  // An End listener may have put something on the track meanwhile: the newer wins.
  if (tracks_.count(track)) return nullptr;
  TrackEntry* placed = (tracks_[track] = std::move(entry)).get();
  Fire(Kind::Start, *placed);
  // A Start listener may have changed the track, so the serial is checked before a pointer is
  // handed out.
  return IsCurrent(track, serial) ? GetCurrent(track) : nullptr;
}

TrackEntry* SkeletonAnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim) {
    Log::Warning("SkeletonAnimation: no animation named \"{0}\"", name);
    return nullptr;
  }
  // The queue goes before Begin runs, so whatever listeners queue during the change is kept. An
  // unknown name has returned by now and leaves both track and queue untouched.
  queues_.erase(track);
  return Begin(MakeEntry(track, name, loop, anim->duration, false));
}

TrackEntry* SkeletonAnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim) {
    Log::Warning("SkeletonAnimation: no animation named \"{0}\"", name);
    return nullptr;
  }
  EntryPtr e = MakeEntry(track, name, loop, anim->duration, false);
  // With nothing playing there is no end to wait for, so the entry starts now and the delay is not
  // used.
  if (!tracks_.count(track)) return Begin(std::move(e));
  e->delay = std::max(0.0f, delay);
  // The queue holds owning pointers, so the returned address stays valid as the queue grows and
  // when the entry later moves to its track.
  return queues_[track].emplace_back(std::move(e)).get();
}

TrackEntry* SkeletonAnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  // A negative mix time counts as zero; such an entry completes on the first advance.
  EntryPtr e = MakeEntry(track, "", false, std::max(0.0f, mixDuration), true);
  if (!tracks_.count(track)) return Begin(std::move(e));
  e->delay = std::max(0.0f, delay);
  return queues_[track].emplace_back(std::move(e)).get();
}

TrackEntry* SkeletonAnimationState::GetCurrent(int track) {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second.get();
}

size_t SkeletonAnimationState::QueuedCount(int track) const {
  auto it = queues_.find(track);
  return it == queues_.end() ? 0 : it->second.size();
}

void SkeletonAnimationState::ClearTrack(int track) {
  // Dropped before End fires, so an entry that a listener starts in response does not inherit the
  // old queue.
  queues_.erase(track);
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return;
  EntryPtr old = std::move(it->second);
  tracks_.erase(it);
  Fire(Kind::End, *old);
}

void SkeletonAnimationState::ClearTracks() {
  queues_.clear();
  while (!tracks_.empty()) ClearTrack(tracks_.begin()->first);
}

void SkeletonAnimationState::Update(float dt) {
  if (dt <= 0) return;
  std::vector<int> ids;
  // Listeners may add or remove tracks during the loop, so it runs over copied ids. A track
  // removed meanwhile is skipped in Advance, and one added under a new id first moves on the next
  // update.
  for (auto& [id, e] : tracks_) ids.push_back(id);
  for (int id : ids) Advance(id, dt);
}

void SkeletonAnimationState::Advance(int track, float dt) {
  float left = dt;
  // Each round plays one entry; time left over at a hand-over goes to the next one.
  // The bound keeps a queue of zero-length entries from spinning.
  for (int round = 0; round < 256; ++round) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    TrackEntry& e = *it->second;
    const uint64_t serial = e.serial;
    const float before = e.trackTime;
    e.trackTime += left;
    left = 0;
    if (!e.complete) {
      // Counts the pass boundaries crossed: with a duration of 0.5, going from 0.4 to 1.1 gives 2
      // - 0, so a loop fires Complete twice. A loop of zero duration fires none.
      int64_t passes = 0;
      if (e.duration > 0) {
        // One Complete per pass crossed (a loop), or once at the end.
        passes = static_cast<int64_t>(std::floor(e.trackTime / e.duration)) -
                 static_cast<int64_t>(std::floor(before / e.duration));
        if (!e.loop && e.trackTime >= e.duration) {
          // Set before Complete fires, so the listener's copy already reads as complete. The flag
          // also stops it from firing again while the entry waits on its last frame.
          e.complete = true;
          passes = 1;
        }
      } else if (!e.loop) {
        e.complete = true;
        passes = 1;
      }
      // The serial is tested before each call, so a listener that replaces the entry stops the
      // remaining passes from being reported for it.
      for (int64_t p = 0; p < passes && IsCurrent(track, serial); ++p) Fire(Kind::Complete, *GetCurrent(track));
      if (!IsCurrent(track, serial)) return;
    }
    // Fetched again because listeners ran above and may have changed the queue too.
    TrackEntry& cur = *GetCurrent(track);
    auto q = queues_.find(track);
    if (q == queues_.end() || q->second.empty()) {
      // An empty animation with nothing behind it frees its track; other finished entries stay and
      // hold their last pose.
      if (cur.empty && cur.complete) ClearTrack(track);
      return;
    }
    // Example: a duration of 1 and a delay of 0.5 hand over at 1.5. At a track time of 1.7 the
    // remaining 0.2 goes to the next entry in the following round.
    const float handOver = cur.duration + q->second.front()->delay;
    if (cur.trackTime < handOver) return;
    left = cur.trackTime - handOver;
    EntryPtr next = std::move(q->second.front());
    // The entry is taken off the queue before Begin, because its listeners may alter or drop that
    // queue.
    q->second.pop_front();
    if (q->second.empty()) queues_.erase(q);
    const uint64_t nextSerial = next->serial;
    Begin(std::move(next));
    if (!IsCurrent(track, nextSerial)) return;
  }
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Null data becomes an empty skeleton, so skeleton() and Draw can dereference data_ without a
  // check. The state shares the same object.
  if (!data_) data_ = std::make_shared<SkeletonData>();
  state_.data_ = data_;
}

SkeletonAnimation::~SkeletonAnimation() {
  if (registered_)
    if (auto* r = Renderer::Existing()) r->RemoveSource(this);
}

void SkeletonAnimation::Start() {
  // An animation set on track 0 before the first frame takes precedence over the starting one.
  if (!startingAnimation.empty() && !state_.GetCurrent(0)) SetAnimation(0, startingAnimation, true);
}

void SkeletonAnimation::OnEnable() {
  if (auto* r = Renderer::Current()) {
    r->AddSource(this);
    registered_ = true;
  }
}

void SkeletonAnimation::OnDisable() {
  if (auto* r = Renderer::Existing()) r->RemoveSource(this);
  registered_ = false;
}

void SkeletonAnimation::Update() {
  state_.Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

SkeletonPose SkeletonAnimation::PoseOf(const std::string& part) const { return state_.PoseOf(part); }

SkeletonPose SkeletonAnimationState::PoseOf(const std::string& part) const {
  auto it = tracks_.find(0);
  if (it == tracks_.end() || !data_) return {};
  const auto* anim = data_->FindAnimation(it->second->animationName);
  if (!anim) return {};
  float t = it->second->trackTime;
  // Track time keeps growing, so a loop wraps it and a single play holds its end: 2.5 s into a 1 s
  // animation samples 0.5 when looping and 1 otherwise.
  if (anim->duration > 0) t = it->second->loop ? std::fmod(t, anim->duration) : std::min(t, anim->duration);
  return SkeletonData::Sample(*anim, part, t);
}

void SkeletonAnimation::Draw(DrawList& list) {
  if (!isActiveAndEnabled()) return;
  Vec3 origin = transform().position();
  Vec3 sc = transform().lossyScale();
  float rot = transform().rotationZ();
  float rad = rot * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  int layer = SortingLayers::Value(sortingLayerName);
  for (auto& part : data_->parts) {
    SkeletonPose pose = PoseOf(part.name);
    Vec2 local = (part.offset + pose.offset) * scale;
    // The object's scale is applied before its rotation, so it stretches along the skeleton's own
    // axes.
    local = {local.x * sc.x, local.y * sc.y};
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.space = space;
    c.layer = layer;
    c.order = sortingOrder;
    // Turns the offset about the object's position: at 90 degrees a part at (1, 0) lands at (0, 1)
    // from the origin.
    c.center = {origin.x + local.x * cs - local.y * sn, origin.y + local.x * sn + local.y * cs};
    // A negative scale mirrors where a part sits, while its drawn size stays positive.
    c.size = {std::fabs(part.size.x * pose.scale.x * scale * sc.x), std::fabs(part.size.y * pose.scale.y * scale * sc.y)};
    c.rotationDeg = rot + pose.rotationDeg;
    c.color = {part.color.r * color.r, part.color.g * color.g, part.color.b * color.b, part.color.a * color.a};
    c.sprite = part.sprite ? part.sprite : ProceduralSprites::SoftCircle();
    list.Add(std::move(c));
  }
}

}  // namespace engine
