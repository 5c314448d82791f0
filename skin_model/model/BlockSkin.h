#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "skin_model/model/SkinSprite.h"

namespace zolt {

// A skin's block looks: colour index i is entry i.
class BlockSkin {
 public:
  struct Entry {
    SkinSprite sprite;
    engine::Color effectColor;
  };
  using BlockInfo = Entry;
  explicit BlockSkin(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  int BlockCount() const { return static_cast<int>(entries_.size()); }
  // The index is clamped to the entries present.
  std::shared_ptr<const engine::Sprite> GetBlockSprite(int index) const { return At(index).sprite.Resolve(); }
  engine::Color GetBlockEffectColor(int index) const { return At(index).effectColor; }
  const Entry& At(int index) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace zolt
