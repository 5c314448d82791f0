#pragma once
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace zolt {

class ILoot;

// One card of the opening screen: the prize's picture on a quad of its own copied
// texture, and its name.
class LootCard : public engine::Component {
 public:
  static constexpr float kPictureWidth = 0.4f;

  // Scene data. The renderer's object is the picture that is scaled.
  engine::SpriteRenderer* _thumbnailRenderer = nullptr;
  engine::WorldText* _lootName = nullptr;

  // Shows the prize. A prize without a picture keeps its name and shows no picture.
  void FetchLoot(std::shared_ptr<ILoot> loot);
  const std::shared_ptr<ILoot>& CurrentLoot() const { return _currentLoot; }
  // The card's own copy of the prize picture (null when it has none).
  const std::shared_ptr<const engine::Texture>& Texture() const { return _texture; }

 private:
  std::shared_ptr<ILoot> _currentLoot;
  std::shared_ptr<const engine::Texture> _texture;
};

}  // namespace zolt
