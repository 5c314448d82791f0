/*
 * Connects a tab's cells to the equipment slot and to taps. A tap only raises OnItemSelected; the
 * marker moves when the slot's item changes.
 */
#include "skins/collection/CollectionItemSelectionHandler.h"

#include "engine/ui/ComponentRef.h"
#include "skins/collection/CollectionItem.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

CollectionItem* CollectionItemSelectionHandler::CurrentSelectedItem() const { return _currentSelectedItem.get(); }

void CollectionItemSelectionHandler::RegisterItemSelector(CollectionItem& cell) {
  CollectionItem* c = &cell;
  if (_equipment && !_equipment->IsSlotEmpty(_equipmentSlot)) {
    _subscriptions.push_back(_equipment->GetReactiveItem(_equipmentSlot).AsObservable().Subscribe(
        [this, ref = engine::ComponentRef<CollectionItem>(c)](const Equipment::ItemPtr& item) {
          CollectionItem* cell = ref.get();
          if (!cell || !item || !cell->Item() ||
              item.get() != static_cast<Korvi::ItemSystem::IItem*>(cell->Item().get()))
            return;
          // The old cell loses its marker first, so one cell at most is marked by this handler.
          if (CollectionItem* previous = _currentSelectedItem.get(); previous && previous != cell) previous->Select(false);
          _currentSelectedItem.Reset(cell);
          cell->Select(true);
        }));
  }
  // Reads the skin at the time of the tap, not of registration.
  _subscriptions.push_back(cell.OnClicked.Subscribe([this, c] { OnItemSelected.Invoke(c->Item()); }));
  _collectionItems.push_back(c);
}

}  // namespace zolt
