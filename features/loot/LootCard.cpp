/*
 * Puts a loot's description and picture on a card. The picture is copied into a texture the card
 * holds, and the renderer's transform is scaled to the picture's proportions.
 */
#include "features/loot/LootCard.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCopy.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/loot/ILoot.h"

namespace zolt {

void LootCard::FetchLoot(std::shared_ptr<ILoot> loot) {
  _currentLoot = std::move(loot);
  // Dropped first, so the early returns below cannot leave Texture() with the previous prize's
  // picture.
  _texture = nullptr;
  if (!_currentLoot) return;
  if (_lootName) _lootName->SetText(_currentLoot->Description());
  if (!_thumbnailRenderer) return;

  const auto thumbnail = _currentLoot->Thumbnail();
  _texture = thumbnail ? engine::CopySpritePixels(*thumbnail) : nullptr;
  // A card can be dealt again, so the renderer is switched both ways: off without a picture, on
  // again with the next one.
  _thumbnailRenderer->SetEnabled(_texture != nullptr);
  if (!_texture) return;
  const float w = static_cast<float>(_texture->width);
  const float h = static_cast<float>(_texture->height);
  // The width is fixed and the height follows the proportions: a 200 by 100 picture becomes 0.4 by
  // 0.2.
  _thumbnailRenderer->transform().SetLocalScale({kPictureWidth, kPictureWidth * h / w, 1});
  // A one-unit quad: the scale alone gives the picture its size and proportions.
  _thumbnailRenderer->SetSize({1, 1});
  _thumbnailRenderer->SetSprite(engine::ProceduralSprites::WholeTexture(_texture));
}

}  // namespace zolt
