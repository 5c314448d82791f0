/*
 * Declares the pooled icon that joins an image with a UITransportable; the icon controller fills
 * it through Set and sends its uiTransportable on the flight.
 */
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "framework/ui/transport/UITransportable.h"

// The icon template's part: an image that can fly.
class TransportableImage : public engine::Component {
 public:
  UITransportable& uiTransportable();
  // Null when neither SetParts nor Awake supplied an image; Set then skips the sprite.
  engine::Image* image() const { return _image.get(); }
  void SetParts(UITransportable* transportable, engine::Image* image);

  void Set(std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 anchoredPosition, engine::Vec2 sizeDelta);

 protected:
  void Awake() override;

 private:
  engine::ComponentRef<UITransportable> _uiTransportable;
  engine::ComponentRef<engine::Image> _image;
};
