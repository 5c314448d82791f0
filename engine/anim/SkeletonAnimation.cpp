#include "engine/anim/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"

namespace engine {

TrackEntry* SkeletonAnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim) {
    Log::Warning("SkeletonAnimation: no animation named \"{0}\"", name);
    return nullptr;
  }
  if (auto it = tracks_.find(track); it != tracks_.end()) {
    TrackEntry old = it->second;
    tracks_.erase(it);
    if (End) End(old);
  }
  TrackEntry e;
  e.trackIndex = track;
  e.animationName = name;
  e.loop = loop;
  e.duration = anim->duration;
  TrackEntry& placed = tracks_[track] = e;
  if (Start) Start(placed);
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

TrackEntry* SkeletonAnimationState::GetCurrent(int track) {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletonAnimationState::ClearTrack(int track) {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return;
  TrackEntry old = it->second;
  tracks_.erase(it);
  if (End) End(old);
}

void SkeletonAnimationState::ClearTracks() {
  while (!tracks_.empty()) ClearTrack(tracks_.begin()->first);
}

void SkeletonAnimationState::Update(float dt) {
  if (dt <= 0) return;
  std::vector<int> ids;
  for (auto& [id, e] : tracks_) ids.push_back(id);
  for (int id : ids) {
    auto it = tracks_.find(id);
    if (it == tracks_.end()) continue;
    TrackEntry& e = it->second;
    if (e.complete) continue;
    float before = e.trackTime;
    e.trackTime += dt;
    if (e.duration <= 0) continue;
    // One Complete per pass crossed (a loop), or once at the end.
    auto passes = static_cast<int64_t>(std::floor(e.trackTime / e.duration)) -
                  static_cast<int64_t>(std::floor(before / e.duration));
    if (!e.loop && e.trackTime >= e.duration) {
      e.complete = true;
      passes = 1;
    }
    for (int64_t p = 0; p < passes && Complete; ++p) {
      TrackEntry copy = e;
      Complete(copy);
      if (tracks_.find(id) == tracks_.end()) break;
    }
  }
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) data_ = std::make_shared<SkeletonData>();
  state_.data_ = data_;
}

SkeletonAnimation::~SkeletonAnimation() {
  if (registered_)
    if (auto* r = Renderer::Existing()) r->RemoveSource(this);
}

void SkeletonAnimation::Start() {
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
  const auto* anim = data_->FindAnimation(it->second.animationName);
  if (!anim) return {};
  float t = it->second.trackTime;
  if (anim->duration > 0) t = it->second.loop ? std::fmod(t, anim->duration) : std::min(t, anim->duration);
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
    local = {local.x * sc.x, local.y * sc.y};
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.space = space;
    c.layer = layer;
    c.order = sortingOrder;
    c.center = {origin.x + local.x * cs - local.y * sn, origin.y + local.x * sn + local.y * cs};
    c.size = {std::fabs(part.size.x * pose.scale.x * scale * sc.x), std::fabs(part.size.y * pose.scale.y * scale * sc.y)};
    c.rotationDeg = rot + pose.rotationDeg;
    c.color = {part.color.r * color.r, part.color.g * color.g, part.color.b * color.b, part.color.a * color.a};
    c.sprite = part.sprite ? part.sprite : ProceduralSprites::SoftCircle();
    list.Add(std::move(c));
  }
}

}  // namespace engine
