#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/transport/UITransporter.h"

class UITransportable;
class UITransportDestination;

// Runs flights on one shared canvas (its own rect unless set), with as many
// transporters as flights at one time. One instance: a later one destroys itself.
class UITransportController : public engine::Component {
 public:
  static UITransportController* Instance();

  void SetCanvasTransform(engine::RectTransform* canvas) { _canvasTransform.Reset(canvas); }
  void SetCamera(engine::Camera* camera) { _camera.Reset(camera); }
  engine::Camera* GetCamera() const { return _camera.get(); }

  // The object shrinks to nothing on the way; the callback runs on arrival, the
  // owner disposes of the object there.
  void SendAndConsume(UITransportable& trans, UITransportDestination* dst, std::function<void()> callback = {});
  // The object takes the destination's size on the way and ends as its child at
  // (0, 0) with scale 1.
  void SendAndSetParent(UITransportable& trans, UITransportDestination* dst, std::function<void()> callback = {});

  UITransporter& GetTransporter();
  void RetrieveTransporter(UITransporter& transporter);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Send(UITransportable& trans, UITransportDestination* dst, engine::Vec2 size, bool setParent,
            std::function<void()> callback);
  engine::RectTransform* Canvas();

  engine::ComponentRef<engine::RectTransform> _canvasTransform;
  engine::ComponentRef<engine::Camera> _camera;
  std::vector<std::unique_ptr<UITransporter>> _transporters;
  std::deque<UITransporter*> _transporterQueue;
};
