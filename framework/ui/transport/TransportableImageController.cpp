/*
 * Takes an icon from the pool, pops it up inside this object's rect and passes it to
 * UITransportController for the flight. On arrival the icon returns to the pool and the caller's
 * callback runs. The steps are chained through completion handlers that hold ComponentRefs, so a
 * step can check what still exists before using it. The pool is built on first use from the prefab
 * and parent given to SetParts.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transport/TransportableImageController.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace {
TransportableImageController* gInstance = nullptr;
}

TransportableImageController* TransportableImageController::Instance() { return gInstance; }

void TransportableImageController::Awake() {
  // The first instance stays; a later one removes its whole object.
  if (gInstance && gInstance != this) {
    engine::Engine::Current()->Destroy(gameObject());
    return;
  }
  gInstance = this;
  _rectTransform = &engine::RectTransform::Ensure(gameObject());
}

void TransportableImageController::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the live instance.
  if (gInstance == this) gInstance = nullptr;
}

void TransportableImageController::SetParts(engine::Prefab prefab, engine::GameObject* poolParent) {
  _transportableImagePrefab = std::move(prefab);
  _poolParent = poolParent;
  // Dropping the pool makes the next Pool() call build one from the new parts.
  _transportableImagesPool.reset();
}

Korvi::ObjectPool<TransportableImage>& TransportableImageController::Pool() {
  if (!_transportableImagesPool)
    _transportableImagesPool = std::make_unique<Korvi::ObjectPool<TransportableImage>>(
        _transportableImagePrefab, _poolParent ? *_poolParent : gameObject());
  return *_transportableImagesPool;
}

size_t TransportableImageController::IdleIconCount() { return Pool().IdleCount(); }

engine::Vec2 TransportableImageController::ConvertToAnchoredPosition(engine::Vec2 vp) {
  const engine::Vec2 size = engine::RectTransform::Ensure(gameObject()).size();
  // The rect's centre is (0, 0): in a 1080 x 1920 rect the viewport point (0.75, 0.5) gives (270,
  // 0).
  return {(vp.x - 0.5f) * size.x, (vp.y - 0.5f) * size.y};
}

void TransportableImageController::StartTransportationByViewportPosition(
    std::shared_ptr<const engine::Sprite> sprite, UITransportDestination* dst, engine::Vec2 viewPortPosition,
    engine::Vec2 sizeDelta, float delay, std::function<void()> callback) {
  StartTransportation(std::move(sprite), dst, ConvertToAnchoredPosition(viewPortPosition), sizeDelta, delay,
                      std::move(callback));
}

void TransportableImageController::StartTransportation(std::shared_ptr<const engine::Sprite> sprite,
                                                       UITransportDestination* dst, engine::Vec2 position,
                                                       engine::Vec2 sizeDelta, float delay,
                                                       std::function<void()> callback) {
  engine::RectTransform& area = engine::RectTransform::Ensure(gameObject());
  TransportableImage& icon = Pool().Get();
  // A reused icon may last have been under the flight canvas, so it is moved here before Set
  // places it relative to this rect.
  engine::RectTransform::Ensure(icon.gameObject()).SetParent(&area, false);
  icon.Set(std::move(sprite), position, sizeDelta);
  icon.uiTransportable().SetCanvasRect(&area);
  // Scale 0 hides the icon through the delay, until the pop-up starts.
  icon.transform().SetLocalScale({0, 0, 0});

  engine::ComponentRef<TransportableImageController> self(this);
  engine::ComponentRef<TransportableImage> iconRef(&icon);
  engine::ComponentRef<UITransportDestination> dstRef(dst);
  engine::Tween::Scale(icon.transform(), 1.0f, 0.4f)
      .SetEase(engine::Ease::OutBack)
      .SetDelay(delay)
      .OnComplete([self, iconRef, dstRef, callback] {
        TransportableImage* i = iconRef.get();
        if (!i) return;
        // Ends the flight. An icon whose controller has gone has no pool to return to and is
        // destroyed instead; the callback runs in either case.
        auto arrive = [self, iconRef, callback] {
          if (TransportableImage* arrived = iconRef.get()) {
            if (self) self->Arrive(*arrived);
            else engine::Engine::Current()->Destroy(arrived->gameObject());
          }
          if (callback) callback();
        };
        UITransportController* controller = UITransportController::Instance();
        if (!controller) {
          arrive();
          return;
        }
        controller->SendAndConsume(i->uiTransportable(), dstRef.get(), arrive);
      });
}

void TransportableImageController::Arrive(TransportableImage& icon) { Pool().Retrieve(icon); }
