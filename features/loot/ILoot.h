#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace zolt {

// One prize of a loot box. The opening screen shows Thumbnail and Description.
class ILoot {
 public:
  virtual ~ILoot() = default;
  virtual std::shared_ptr<const engine::Sprite> Thumbnail() const = 0;
  virtual std::string Description() const = 0;
  virtual void Obtain() = 0;
  virtual std::string Type() const = 0;
  virtual std::string Amount() const = 0;
};

using LootList = std::vector<std::shared_ptr<ILoot>>;

}  // namespace zolt
