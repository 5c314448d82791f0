/*
 * Keeps one map from id to destination and reacts when something arrives. Awake adds the object
 * under its id, Get looks it up for senders, and OnDestroy takes the entry out. A transporter
 * reads GetViewportPoint at take-off and calls ReceiveTransportable on landing, which punches the
 * scale and then tells the listeners.
 */
#include "framework/ui/transport/UITransportDestination.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasViewport.h"
#include "framework/ui/transport/UITransportable.h"

namespace {
std::unordered_map<std::string, UITransportDestination*>& Dictionary() {
  static std::unordered_map<std::string, UITransportDestination*> map;
  return map;
}
}  // namespace

void UITransportDestination::Awake() {
  _rectTransform.Reset(&engine::RectTransform::Ensure(gameObject()));
  if (!_id.empty()) {
    // Replaces an earlier holder of the id. The id must not change after this, since OnDestroy
    // finds the entry by it.
    Dictionary()[_id] = this;
    _registered = true;
  }
}

void UITransportDestination::OnDestroy() {
  _tween.Kill();
  if (!_registered) return;
  auto& map = Dictionary();
  // Only our own entry: a newer destination may have taken the id over.
  auto it = map.find(_id);
  if (it != map.end() && it->second == this) map.erase(it);
  _registered = false;
}

UITransportDestination* UITransportDestination::Get(const std::string& id) {
  auto& map = Dictionary();
  auto it = map.find(id);
  if (it == map.end()) {
    engine::Log::Error("No UITransportDestination id " + id + " exists.");
    return nullptr;
  }
  return it->second;
}

engine::RectTransform& UITransportDestination::RectTransform() {
  if (!_rectTransform) _rectTransform.Reset(&engine::RectTransform::Ensure(gameObject()));
  return *_rectTransform.get();
}

engine::Vec2 UITransportDestination::GetViewportPoint() {
  const engine::Vec3 world = transform().position();
  if (engine::Camera* cam = _camera.get()) return cam->WorldToViewportPoint(world).xy();
  return engine::CanvasViewport::CanvasToViewport(world.xy());
}

void UITransportDestination::ReceiveTransportable(UITransportable& transportable) {
  _tween.Kill();
  // Icons can land closer together than the 0.3 s punch lasts. A killed punch leaves the scale
  // part-way, so the next one starts from 1 again.
  transform().SetLocalScale({1, 1, 1});
  _tween = engine::Tween::PunchScale(transform(), {0.15f, 0.15f, 0}, 0.3f, 1, 1);
  OnReceiveTransportable.Invoke(transportable);
}
