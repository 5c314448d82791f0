#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ObjectPool.h"
#include "framework/ui/transport/TransportableImage.h"

class UITransportDestination;

// Pops up pooled icons inside its own rect and flies them to destinations. One
// instance: a later one destroys itself.
class TransportableImageController : public engine::Component {
 public:
  static TransportableImageController* Instance();

  // Scene data, set before the first transportation.
  void SetParts(engine::Prefab transportableImagePrefab, engine::GameObject* poolParent);

  // One icon of `sizeDelta` at `position` (relative to this rect's centre) pops up
  // (scale 0 to 1 over 0.4 s, OutBack) after `delay` seconds and flies to `dst`; on
  // arrival it goes back to the pool, then the callback runs.
  void StartTransportation(std::shared_ptr<const engine::Sprite> sprite, UITransportDestination* dst,
                           engine::Vec2 position, engine::Vec2 sizeDelta, float delay,
                           std::function<void()> callback = {});
  void StartTransportationByViewportPosition(std::shared_ptr<const engine::Sprite> sprite,
                                             UITransportDestination* dst, engine::Vec2 viewPortPosition,
                                             engine::Vec2 sizeDelta, float delay,
                                             std::function<void()> callback = {});
  engine::Vec2 ConvertToAnchoredPosition(engine::Vec2 viewportPoint);
  size_t IdleIconCount();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Korvi::ObjectPool<TransportableImage>& Pool();
  void Arrive(TransportableImage& icon);

  engine::Prefab _transportableImagePrefab;
  engine::GameObject* _poolParent = nullptr;
  std::unique_ptr<Korvi::ObjectPool<TransportableImage>> _transportableImagesPool;
  engine::RectTransform* _rectTransform = nullptr;
};
