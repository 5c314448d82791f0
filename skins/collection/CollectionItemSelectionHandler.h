#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

class CollectionItem;
class Equipment;
class IntegratedSkin;

// One tab's cells: a tap on any raises OnItemSelected with its skin, and the cell
// of the item in the tab's equipment slot carries the equipped marker.
class CollectionItemSelectionHandler {
 public:
  CollectionItemSelectionHandler(std::string slot, Equipment* equipment)
      : _equipmentSlot(std::move(slot)), _equipment(equipment) {}
  CollectionItemSelectionHandler(const CollectionItemSelectionHandler&) = delete;
  CollectionItemSelectionHandler& operator=(const CollectionItemSelectionHandler&) = delete;

  engine::Event<const std::shared_ptr<IntegratedSkin>&> OnItemSelected;

  void RegisterItemSelector(CollectionItem& cell);
  const std::vector<CollectionItem*>& CollectionItems() const { return _collectionItems; }
  CollectionItem* CurrentSelectedItem() const;

 private:
  std::string _equipmentSlot;
  Equipment* _equipment;
  std::vector<CollectionItem*> _collectionItems;
  engine::ComponentRef<CollectionItem> _currentSelectedItem;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace zolt
