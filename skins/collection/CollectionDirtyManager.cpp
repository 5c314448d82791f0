/*
 * Keeps the list of cells that carry a new-item badge, in step with DirtyMarkManager and the save.
 * Construction registers each cell that has a skin and subscribes to three things: the skin
 * becoming owned, its lock lifting, and its cell being tapped. The first two add a mark, the last
 * removes it, and each writes the save. Load restores saved marks, but only for cells registered
 * beforehand.
 */
#include "skins/collection/CollectionDirtyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/items/ItemPossessionChecker.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/save/SaveManager.h"
#include "framework/save/nrbf/SaveList.h"
#include "skins/collection/Collection.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionItemSelectionHandler.h"
#include "skins/collection/CollectionTab.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"

namespace zolt {

using Korvi::DirtyMarkManager;
using Korvi::Save::SaveDict;
using Korvi::Save::SaveList;
using Korvi::Save::SaveManager;
using Korvi::Save::SaveValue;
using Korvi::Save::TypeRef;

CollectionDirtyManager::CollectionDirtyManager(Collection& collection, const std::vector<CollectionTab*>& tabs,
                                               ItemPossessionChecker& itemPossessionChecker,
                                               ItemLockManager* itemLockManager)
    : _collection(collection), _itemPossessionChecker(itemPossessionChecker), _itemLockManager(itemLockManager) {
  // Registration must come before loading: it fills _knownMarks, and Load drops any mark not found
  // there.
  for (CollectionTab* tab : tabs)
    if (tab) RegisterCollectionItems(*tab);
  SaveManager::Load(*this);
}

void CollectionDirtyManager::RegisterCollectionItems(CollectionTab& tab) {
  CollectionItemSelectionHandler* handler = tab.SelectionHandler();
  if (!handler) return;
  for (CollectionItem* cell : handler->CollectionItems()) {
    // Cells without a skin have no mark to manage.
    if (!cell || !cell->Item()) continue;
    const std::string markId = cell->DirtyMarkId();
    _knownMarks.push_back(markId);
    const IntegratedSkin* skin = cell->Item().get();
    const int skinId = skin->Id();
    // The cell's id and skin are kept by value: the marks outlive nothing but the screen.
    auto mark = [this, markId] {
      DirtyMarkManager::MarkDirty(markId);
      // The same skin can be marked twice, by being got and by being unlocked; its id is still
      // listed once.
      if (std::find(_markedItems.begin(), _markedItems.end(), markId) == _markedItems.end())
        _markedItems.push_back(markId);
      SaveManager::Save(*this);
    };
    _subscriptions.push_back(_itemPossessionChecker.PossessionStateUpdated().Subscribe(
        [this, skin, mark](Korvi::ItemSystem::IItem& item, bool owned) {
          // The cast to the item base makes the two addresses comparable. Skins got while the
          // screen is open are not marked.
          if (&item == static_cast<const Korvi::ItemSystem::IItem*>(skin) && owned && !_collection.IsOpen()) mark();
        }));
    if (_itemLockManager)
      _subscriptions.push_back(_itemLockManager->OnItemUnlocked.Subscribe([skinId, mark](const LockInfo& info) {
        // Matches by id, and unlike possession marks even while the screen is open.
        if (info.skin && info.skin->Id() == skinId) mark();
      }));
    _subscriptions.push_back(handler->OnItemSelected.Subscribe([this, skin, markId](const std::shared_ptr<IntegratedSkin>& item) {
      if (item.get() != skin) return;
      // Clears both the visible mark and the list entry; leaving the entry would bring the badge
      // back at the next load.
      DirtyMarkManager::Clean(markId);
      std::erase(_markedItems, markId);
      SaveManager::Save(*this);
    }));
  }
}

bool CollectionDirtyManager::IsKnownMark(const std::string& id) const {
  return std::find(_knownMarks.begin(), _knownMarks.end(), id) != _knownMarks.end();
}

SaveDict CollectionDirtyManager::GetSaveData() {
  SaveList marked(TypeRef::String());
  for (const std::string& id : _markedItems) marked.Add(SaveValue(id));
  SaveDict d;
  d.Set("marked", std::move(marked));
  return d;
}

void CollectionDirtyManager::Load(const SaveDict* data) {
  // No data or no "marked" list leaves the marks as they are.
  if (!data) return;
  const SaveList* marked = data->Get<SaveList>("marked");
  if (!marked) return;
  bool dropped = false;
  for (const SaveValue& v : marked->items) {
    const std::string* id = v.As<std::string>();
    if (!id) {
      engine::Log::Warning("CollectionDirtyManager :: a saved mark is not a text; dropped");
      dropped = true;
      continue;
    }
    // A mark whose cell is gone (a page or skin removed) could never be cleared and
    // would keep the collection's badge on for good.
    if (!IsKnownMark(*id)) {
      engine::Log::Warning("CollectionDirtyManager :: unknown saved mark {0}; dropped", *id);
      dropped = true;
      continue;
    }
    // A repeated id in the save is kept once, and does not count as dropped.
    if (std::find(_markedItems.begin(), _markedItems.end(), *id) != _markedItems.end()) continue;
    _markedItems.push_back(*id);
    DirtyMarkManager::MarkDirty(*id);
  }
  // Writes back only when something was removed. A save of one known id, one number and one
  // unknown id shrinks to the known id; a save with nothing to drop is not rewritten.
  if (dropped) SaveManager::Save(*this);
}

}  // namespace zolt
