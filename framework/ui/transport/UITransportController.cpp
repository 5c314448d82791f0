/*
 * Sends objects to destinations, each flight on a transporter of its own. Send takes an idle
 * transporter or makes one, subscribes to its end signal and calls Play; when the signal comes,
 * the handler runs the callback and puts the transporter back in the queue. _transporters owns
 * them for the controller's life, while _transporterQueue holds plain pointers to the idle ones.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transport/UITransportController.h"

#include "engine/core/Engine.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"

namespace {
UITransportController* gInstance = nullptr;
}

UITransportController* UITransportController::Instance() { return gInstance; }

void UITransportController::Awake() {
  if (gInstance && gInstance != this) {
    engine::Engine::Current()->Destroy(gameObject());
    return;
  }
  gInstance = this;
}

void UITransportController::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

engine::RectTransform* UITransportController::Canvas() {
  if (!_canvasTransform) _canvasTransform.Reset(&engine::RectTransform::Ensure(gameObject()));
  return _canvasTransform.get();
}

UITransporter& UITransportController::GetTransporter() {
  // Three flights at once make three transporters; a fourth started after one ends reuses it. A
  // transporter keeps the canvas it was made with, so SetCanvasTransform affects only those made
  // later.
  if (_transporterQueue.empty()) {
    _transporters.push_back(std::make_unique<UITransporter>(Canvas()));
    _transporterQueue.push_back(_transporters.back().get());
  }
  UITransporter* t = _transporterQueue.front();
  _transporterQueue.pop_front();
  return *t;
}

void UITransportController::RetrieveTransporter(UITransporter& transporter) { _transporterQueue.push_back(&transporter); }

void UITransportController::Send(UITransportable& trans, UITransportDestination* dst, engine::Vec2 size,
                                 bool setParent, std::function<void()> callback) {
  UITransporter& transporter = GetTransporter();
  engine::ComponentRef<UITransportController> self(this);
  engine::ComponentRef<UITransportable> transRef(&trans);
  engine::ComponentRef<UITransportDestination> dstRef(dst);
  UITransporter* tp = &transporter;
  // Only the next flight of this transporter; the handle ends with the controller.
  auto once = std::make_shared<engine::Subscription>();
  *once = transporter.OnTransportDone().Subscribe([once, self, transRef, dstRef, setParent, tp, callback] {
    auto keep = once;
    keep->Dispose();
    if (setParent)
      if (UITransportable* t = transRef.get(); t && dstRef) {
        engine::RectTransform& rect = t->RectTransform();
        rect.SetParent(&dstRef->RectTransform(), true);
        rect.SetAnchoredPosition({0, 0});
        t->transform().SetLocalScale({1, 1, 1});
      }
    // The transporter is still out of the queue here, so a flight started from the callback gets
    // another one.
    if (callback) callback();
    // The controller owns the transporter, so tp is used only while the controller lives.
    if (self) self->RetrieveTransporter(*tp);
  });
  once->AddTo(*this);
  // Play comes after the subscription, because with a null destination it signals the end before
  // returning.
  transporter.Play(trans, dst, size, false);
}

void UITransportController::SendAndConsume(UITransportable& trans, UITransportDestination* dst,
                                           std::function<void()> callback) {
  Send(trans, dst, {0, 0}, false, std::move(callback));
}

void UITransportController::SendAndSetParent(UITransportable& trans, UITransportDestination* dst,
                                             std::function<void()> callback) {
  // With a null destination Play ends at once: the object stays where it is and only the callback
  // runs.
  const engine::Vec2 size = dst ? dst->RectTransform().size() : trans.RectTransform().sizeDelta();
  Send(trans, dst, size, true, std::move(callback));
}
