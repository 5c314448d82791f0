/*
 * Decides which part of the unlock panel is visible for the popup's skin: owned, locked by rank or
 * for sale. Opening the popup and completing a purchase both run the full choice in SetSkinState,
 * while selecting a skin only updates the select button and its chip. Button presses go to the
 * popup, which does the equipping or buying and reports back through its events. The panel itself
 * changes no stock or equipment.
 */
#include "skins/preview/SkinPreviewUnlockInfo.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/economy/items/IInventory.h"
#include "skin_model/loading/SkinUnlockConditionTable.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/UnlockByPurchaseView.h"

namespace zolt {

namespace {
void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void SkinPreviewUnlockInfo::Awake() {
  SkinPreviewPopup* popup = _p.popup;
  if (!popup) return;
  _subscriptions.push_back(popup->SubscribeOnOpen([this, popup] { FetchSkinInfo(popup->PreviewingSkin); }));
  _subscriptions.push_back(popup->OnSelectCurrentSkin.Subscribe([this] { HandleSelected(true); }));
  _subscriptions.push_back(popup->OnPurchaseSucceed.Subscribe([this] { SetSkinState(); }));
  if (_p.selectButton) _p.selectButton->onClick.AddListener([popup] { popup->SelectCurrentSkin(); });
  if (_p.unlockByPurchaseView)
    _subscriptions.push_back(
        _p.unlockByPurchaseView->OnTryPurchase.Subscribe([popup] { popup->TryPurchaseCurrentSkin().Forget(); }));
}

void SkinPreviewUnlockInfo::FetchSkinInfo(std::shared_ptr<IntegratedSkin> skin) {
  _currentSkin = std::move(skin);
  SetSkinState();
}

void SkinPreviewUnlockInfo::SetSkinState() {
  // Clears the previous result first; after a purchase the sale view would otherwise stay up
  // beside the owned label.
  if (_currentInfoView) _currentInfoView->Hide();
  _currentInfoView = nullptr;
  for (engine::GameObject* g : {_p.scoreBonus, _p.locked, _p.purchased, _p.purchasable, _p.select}) SetShown(g, false);
  _state = State::None;
  if (!_currentSkin || !_p.popup) return;
  const SkinUiServices& s = _p.popup->Services();
  const int id = _currentSkin->Id();

  // Ownership is checked before the lock, so a skin in stock shows as owned even if its rank lock
  // still applies.
  if (s.inventory && s.inventory->GetStock(*_currentSkin) > 0) {
    _state = State::Owned;
    SetShown(_p.purchased, true);
    SetShown(_p.select, true);
    HandleSelected(_p.popup->IsCurrentSkinSelected());
    return;
  }
  const bool locked = s.itemLockManager && s.itemLockManager->IsItemLocked(id);
  SetShown(_p.scoreBonus, true);
  HandleScoreBonus();
  if (locked) {
    _state = State::Locked;
    SetShown(_p.locked, true);
    if (_p.localizedUnlockOn) {
      // When there is no lock info the argument is an empty string instead of a rank.
      const auto info = s.itemLockManager->GetLockInfo(id);
      _p.localizedUnlockOn->SetArguments({info ? std::to_string(info->unlockRank) : std::string()});
      _p.localizedUnlockOn->Refresh();
    }
    return;
  }
  _state = State::Purchasable;
  SetShown(_p.purchasable, true);
  auto purchase = std::dynamic_pointer_cast<UnlockByPurchase>(SkinUnlockConditionTable::GetCondition(id));
  if (purchase && _p.unlockByPurchaseView) {
    _currentInfoView = _p.unlockByPurchaseView;
    // Fetched before Show so the view has this skin's data when it appears; locked is false on
    // this path.
    _p.unlockByPurchaseView->Fetch(*purchase, locked);
    _p.unlockByPurchaseView->Show();
  }
}

void SkinPreviewUnlockInfo::HandleSelected(bool selected) {
  if (_p.selectButton) _p.selectButton->SetInteractable(!selected);
  SetShown(_p.selectedObject, selected);
}

// Needs a popup and a current skin, both checked by SetSkinState. The skin isn't owned yet, so its
// bonus is added: a total of 12 and a tier bonus of 3 show "12%" and "15%". Without a bonus
// manager the total counts as 0.
void SkinPreviewUnlockInfo::HandleScoreBonus() {
  const SkinUiServices& s = _p.popup->Services();
  const int total = s.skinBonusManager ? s.skinBonusManager->GetTotalBonus() : 0;
  if (_p.skinBonusBefore) _p.skinBonusBefore->SetText(fmt::format("{0}%", total));
  if (_p.skinBonusAfter)
    _p.skinBonusAfter->SetText(fmt::format("{0}%", total + SkinBonusManager::GetBonus(_currentSkin->Tier())));
}

}  // namespace zolt
