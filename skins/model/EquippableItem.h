#pragma once
#include <string>

namespace zolt {

// What a slot needs of an item: its id (saved) and its name (logged).
class EquippableItem {
 public:
  virtual ~EquippableItem() = default;
  virtual int Id() const = 0;
  virtual std::string Name() const = 0;
};

}  // namespace zolt
