#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace Korvi::ItemSystem {

class IItem {
 public:
  virtual ~IItem() = default;
  virtual int Id() const = 0;   // unique across all items, skins included
  virtual int Max() const = 0;  // the most the player may own
  virtual const std::string& Name() const = 0;
  virtual std::shared_ptr<const engine::Sprite> Thumbnail() const = 0;
};

}  // namespace Korvi::ItemSystem
