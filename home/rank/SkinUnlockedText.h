#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"

namespace engine {
class Image;
}

namespace zolt {

class ITesselSkinItem;

// One line of the rank-up popup's unlocked skins: the skin's thumbnail.
class SkinUnlockedText : public engine::Component {
 public:
  explicit SkinUnlockedText(engine::Image* thumbnail) : _thumbnailImage(thumbnail) {}
  void Fetch(const ITesselSkinItem& item);

 private:
  engine::ComponentRef<engine::Image> _thumbnailImage;
};

}  // namespace zolt
