#pragma once
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class Collection;
class CollectionItem;
class CollectionTab;
class ItemLockManager;
class ItemPossessionChecker;

// The collection's new-item badges: a skin got while the screen is closed, or whose
// rank lock lifts, is marked until its cell is tapped; the marks are saved.
class CollectionDirtyManager : public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kKey = "collection_dirty";

  CollectionDirtyManager(Collection& collection, const std::vector<CollectionTab*>& tabs,
                         ItemPossessionChecker& itemPossessionChecker, ItemLockManager* itemLockManager);
  CollectionDirtyManager(const CollectionDirtyManager&) = delete;
  CollectionDirtyManager& operator=(const CollectionDirtyManager&) = delete;

  std::string Key() const override { return kKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* data) override;

  const std::vector<std::string>& MarkedItems() const { return _markedItems; }

 private:
  void RegisterCollectionItems(CollectionTab& tab);
  void MarkCollectionItemDirty(const CollectionItem& cell);
  bool IsKnownMark(const std::string& id) const;

  std::vector<std::string> _markedItems;
  Collection& _collection;
  ItemPossessionChecker& _itemPossessionChecker;
  ItemLockManager* _itemLockManager;
  std::vector<std::string> _knownMarks;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace zolt
