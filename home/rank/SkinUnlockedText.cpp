/*
 * Puts a skin's thumbnail on the line's image, and does nothing when the reference yields no
 * image.
 */
#include "home/rank/SkinUnlockedText.h"

#include "engine/ui/Image.h"
#include "skin_model/model/ITesselSkinItem.h"

namespace zolt {

void SkinUnlockedText::Fetch(const ITesselSkinItem& item) {
  if (engine::Image* image = _thumbnailImage.get())
    image->SetSprite(std::const_pointer_cast<engine::Sprite>(item.Thumbnail()));
}

}  // namespace zolt
