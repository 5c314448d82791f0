#pragma once
#include <memory>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace zolt {

class BlockCell;
class Equipment;

// Draws a cell's background: the skin's normal cell, or its shaded cell while a
// dragged shape would land there.
class BlockCellRenderer : public engine::Component {
 public:
  // equipment may be null: the cell keeps the sprites it was given.
  BlockCellRenderer(BlockCell& cell, engine::SpriteRenderer& sprite, const Equipment* equipment);

  engine::SpriteRenderer& CellSprite() const { return *_spriteRenderer; }
  bool ShowsShaded() const;

 protected:
  void Start() override;

 private:
  void Show(bool shaded);

  BlockCell* _cell;
  engine::SpriteRenderer* _spriteRenderer;
  const Equipment* equipment;
  std::shared_ptr<const engine::Sprite> _normalCell;
  std::shared_ptr<const engine::Sprite> _shadedCell;
  engine::CompositeSubscription subscriptions_;
  int themeRequest_ = 0;
};

}  // namespace zolt
