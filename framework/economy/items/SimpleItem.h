/*
 * Holds one item's fixed values, set in the constructor and only read afterwards through the IItem
 * getters.
 */
#pragma once
#include <limits>
#include <memory>
#include <string>

#include "framework/economy/items/IItem.h"

namespace Korvi::ItemSystem {

// A plain item definition from content (reroll, rotation, ...).
class SimpleItem : public IItem {
 public:
  // Inventory caps stock at Max, so this value leaves only the range of int as the limit.
  static constexpr int kNoLimit = std::numeric_limits<int>::max();

  SimpleItem(int id, std::string name, std::shared_ptr<const engine::Sprite> thumbnail = {}, int max = kNoLimit)
      : _id(id), _name(std::move(name)), _thumbnail(std::move(thumbnail)), _max(max) {}
  // Not copyable: ItemManager knows items by address, and a copy would be a different item to it.
  SimpleItem(const SimpleItem&) = delete;
  SimpleItem& operator=(const SimpleItem&) = delete;

  int Id() const override { return _id; }
  int Max() const override { return _max; }
  const std::string& Name() const override { return _name; }
  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return _thumbnail; }

 private:
  int _id;
  std::string _name;
  std::shared_ptr<const engine::Sprite> _thumbnail;
  int _max;
};

}  // namespace Korvi::ItemSystem
