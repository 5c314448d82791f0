/*
 * Shows one skin in a collection cell. Until Initialize supplies the skin, the cell has its
 * "coming soon" look; afterwards it shows the thumbnail and follows possession and unlock events
 * to keep its overlays current. Awake and OnEnable consult _itemFetched, so they respect a skin
 * that was set before they ran.
 */
#include "skins/collection/CollectionItem.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/items/ItemPossessionChecker.h"
#include "framework/ui/widgets/UIMark.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"

namespace zolt {

namespace {
// Ignores null, so parts of the layout can be left out.
void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void CollectionItem::Awake() {
  // Without this check, an Awake that runs after Initialize would hide the skin again.
  if (!_itemFetched) {
    if (_p.thumbnail) _p.thumbnail->gameObject().SetActive(false);
    SetShown(_p.selectedGroup, false);
    SetShown(_p.fetchedGroup, false);
    SetShown(_p.comingSoonGroup, true);
  }
  if (_p.button) _p.button->onClick.AddListener([this] { OnClicked.Invoke(); });
}

void CollectionItem::OnEnable() {
  SetShown(_p.fetchedGroup, _itemFetched);
  SetShown(_p.comingSoonGroup, !_itemFetched);
  if (_p.thumbnail) _p.thumbnail->gameObject().SetActive(_itemFetched);
}

// The skin must not be null: its id and possession are read without a check.
void CollectionItem::Initialize(ItemPossessionChecker& checker, std::shared_ptr<IntegratedSkin> skin,
                                bool /*previewable*/, const std::string& pageId) {
  _itemFetched = true;
  SetShown(_p.fetchedGroup, true);
  SetShown(_p.comingSoonGroup, false);
  if (_p.background) _p.background->SetSprite(_p.initializedBackgroundSprite);
  _item = std::move(skin);
  if (_p.thumbnail) {
    _p.thumbnail->gameObject().SetActive(true);
    _p.thumbnail->SetSprite(std::const_pointer_cast<engine::Sprite>(_item->Thumbnail()));
  }

  const IntegratedSkin* mine = _item.get();
  _subscriptions.push_back(checker.PossessionStateUpdated().Subscribe(
      [this, mine](Korvi::ItemSystem::IItem& item, bool owned) {
        if (&item == static_cast<const Korvi::ItemSystem::IItem*>(mine)) SetShown(_p.nonHolding, !owned);
      }));
  // The subscription reports later changes only through its event, so the present state is read
  // once here.
  SetShown(_p.nonHolding, !checker.CheckPossession(*_item));

  ItemLockManager* locks = _p.itemLockManager;
  if (locks && locks->IsItemLocked(_item->Id())) {
    SetShown(_p.lockOverlay, true);
    if (_p.localizedUnlockCondition) {
      _p.localizedUnlockCondition->SetArguments({static_cast<int64_t>(locks->GetUnlockLevel(_item->Id()))});
      _p.localizedUnlockCondition->Refresh();
    }
    const int id = _item->Id();
    // Subscribed only when the lock holds now. The id is captured by value and compared with that
    // of the unlocked skin.
    _subscriptions.push_back(locks->OnItemUnlocked.Subscribe([this, id](const LockInfo& info) {
      if (info.skin && info.skin->Id() == id) SetShown(_p.lockOverlay, false);
    }));
  } else {
    SetShown(_p.lockOverlay, false);
  }

  // The page is part of the id, so one skin on two pages has separate marks: page "a" and skin 7
  // give "collection.a.7". CollectionDirtyManager saves this text, so changing the format makes
  // stored marks unknown and they are dropped.
  _dirtyMarkId = fmt::format("collection.{0}.{1}", pageId, _item->Id());
  if (_p.uiMark) _p.uiMark->SetNewDirtyMarkId(_dirtyMarkId);
  // Raised last, so listeners find the skin and mark id already set.
  OnInitialized.Invoke(_item);
}

void CollectionItem::Select(bool selected) {
  _selected = selected;
  SetShown(_p.selectedGroup, selected);
}

bool CollectionItem::ShowsNotOwned() const { return _p.nonHolding && _p.nonHolding->activeSelf(); }
bool CollectionItem::ShowsLock() const { return _p.lockOverlay && _p.lockOverlay->activeSelf(); }
// Falls back to the remembered flag when the layout has no marker object.
bool CollectionItem::ShowsSelected() const { return _p.selectedGroup ? _p.selectedGroup->activeSelf() : _selected; }

}  // namespace zolt
