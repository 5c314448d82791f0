/*
 * Dresses an icon for a flight: Set gives the sprite to the image and the place and size to the
 * flying part, using references from SetParts or found on the object.
 */
#include "framework/ui/transport/TransportableImage.h"

#include "engine/scene/GameObject.h"

void TransportableImage::Awake() {
  if (!_uiTransportable) _uiTransportable.Reset(GetComponent<UITransportable>());
  if (!_image) _image.Reset(GetComponent<engine::Image>());
}

void TransportableImage::SetParts(UITransportable* transportable, engine::Image* image) {
  _uiTransportable.Reset(transportable);
  _image.Reset(image);
}

UITransportable& TransportableImage::uiTransportable() {
  if (!_uiTransportable) {
    UITransportable* t = GetComponent<UITransportable>();
    // Adding the missing component means there is always one to return, so callers need no null
    // check.
    _uiTransportable.Reset(t ? t : &gameObject().AddComponent<UITransportable>());
  }
  return *_uiTransportable.get();
}

void TransportableImage::Set(std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 anchoredPosition,
                             engine::Vec2 sizeDelta) {
  // Images draw shared sprites without changing them.
  if (_image) _image->SetSprite(std::const_pointer_cast<engine::Sprite>(sprite));
  UITransportable& t = uiTransportable();
  t.RectTransform().SetAnchoredPosition(anchoredPosition);
  // SetSizeDelta also stops a size tween left from the icon's last flight.
  t.SetSizeDelta(sizeDelta.x, sizeDelta.y);
}
