#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "skin_model/model/SkinInfo.h"

namespace zolt {

class CollectionItem;
class CollectionItemSelectionHandler;
class IntegratedSkin;
class ItemPossessionChecker;
class SkinInfoTable;

// Which skins a page lists: by purchase condition, and for currency skins by currency.
struct ItemFilter {
  PurchaseCondition purchaseCondition = PurchaseCondition::Currency;
  std::string currencyType;
};

// One page of a collection tab: the skins its filter takes, as cells sorted by the
// rank that unlocks them.
class CollectionPage : public engine::Component {
 public:
  struct Parts {
    std::string eventPageId;
    const SkinInfoTable* skinInfoTable = nullptr;
    ItemFilter itemFilter;
    // Builds one cell; its root carries a CollectionItem.
    engine::Prefab collectionItemPrefab;
    engine::GameObject* contentRect = nullptr;
    std::string pageId;
  };
  explicit CollectionPage(Parts parts) : _p(std::move(parts)) {}

  void InitializeCollectionItems(CollectionItemSelectionHandler& handler, ItemPossessionChecker& checker);
  void Initialize(CollectionItemSelectionHandler& handler, ItemPossessionChecker& checker) {
    InitializeCollectionItems(handler, checker);
  }
  bool ContainsItem(const IntegratedSkin* item) const { return GetCollectionItem(item) != nullptr; }
  CollectionItem* GetCollectionItem(const IntegratedSkin* item) const;
  const std::string& Id() const { return _p.eventPageId; }
  const std::string& PageId() const { return _p.pageId; }
  const std::vector<CollectionItem*>& Items() const { return _collectionItems; }

 private:
  Parts _p;
  std::vector<CollectionItem*> _collectionItems;
};

}  // namespace zolt
