#pragma once
#include <memory>
#include <string>

#include "framework/economy/items/IItem.h"

namespace zolt {

// An item that is a skin: what analytics names it by, beside the item's own data.
class ITesselSkinItem : public Korvi::ItemSystem::IItem {
 public:
  virtual const std::string& EventId() const = 0;
  std::shared_ptr<const engine::Sprite> Thumbnail() const override = 0;
};

}  // namespace zolt
