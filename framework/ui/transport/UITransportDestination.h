#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

class UITransportable;

// A fly-to target registered under its id while its object lives. A later
// destination with the same id takes the id over.
class UITransportDestination : public engine::Component {
 public:
  UITransportDestination() = default;
  explicit UITransportDestination(std::string id, engine::Camera* camera = nullptr) : _id(std::move(id)) {
    _camera.Reset(camera);
  }
  // Scene data: both are read when the object wakes.
  void SetId(std::string id) { _id = std::move(id); }
  void SetCamera(engine::Camera* camera) { _camera.Reset(camera); }
  const std::string& Id() const { return _id; }

  // Null, with an error log, for an id nobody registered.
  static UITransportDestination* Get(const std::string& id);

  // Seen by its camera; without one, a UI destination's world position is a point
  // of the logical canvas, taken as a viewport fraction of it.
  engine::Vec2 GetViewportPoint();
  void ReceiveTransportable(UITransportable& transportable);
  engine::RectTransform& RectTransform();

  engine::Event<UITransportable&> OnReceiveTransportable;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _id;
  engine::ComponentRef<engine::Camera> _camera;
  engine::ComponentRef<engine::RectTransform> _rectTransform;
  engine::TweenHandle _tween;
  bool _registered = false;
};
