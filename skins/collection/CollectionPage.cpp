/*
 * Fills one page from the skin table: it filters the entries, sorts them by unlock rank, builds a
 * cell for each and registers the cell with the selection handler. The kept cells then answer the
 * lookups by skin.
 */
#include "skins/collection/CollectionPage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionItemSelectionHandler.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

void CollectionPage::InitializeCollectionItems(CollectionItemSelectionHandler& handler, ItemPossessionChecker& checker) {
  if (!_p.skinInfoTable) return;
  std::vector<const SkinInfo*> taken;
  for (const SkinInfo& info : _p.skinInfoTable->skinInfos) {
    if (!info.skin || info.purchaseCondition != _p.itemFilter.purchaseCondition) continue;
    // Currency is compared only for skins bought with one; a page for any other condition ignores
    // its filter's currencyType.
    if (info.purchaseCondition == PurchaseCondition::Currency && info.currencyType != _p.itemFilter.currencyType)
      continue;
    taken.push_back(&info);
  }
  // The sort is not stable, so skins of equal rank may come in either order.
  std::sort(taken.begin(), taken.end(), [](const SkinInfo* a, const SkinInfo* b) { return a->unlockRank < b->unlockRank; });
  engine::Engine* e = engine::Engine::Current();
  engine::GameObject* parent = _p.contentRect ? _p.contentRect : &gameObject();
  for (const SkinInfo* info : taken) {
    CollectionItem* cell = nullptr;
    if (e && _p.collectionItemPrefab.Valid())
      cell = e->Instantiate(_p.collectionItemPrefab, &parent->transform()).GetComponent<CollectionItem>();
    if (!cell) continue;
    cell->Initialize(checker, info->skin, false, _p.pageId);
    handler.RegisterItemSelector(*cell);
    _collectionItems.push_back(cell);
  }
  // Lays the new cells out now, so they have their places when this returns.
  if (auto* rt = parent->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

// Compares by identity, so an equal skin held in another object is not found.
CollectionItem* CollectionPage::GetCollectionItem(const IntegratedSkin* item) const {
  for (CollectionItem* cell : _collectionItems)
    if (cell && cell->Item().get() == item) return cell;
  return nullptr;
}

}  // namespace zolt
