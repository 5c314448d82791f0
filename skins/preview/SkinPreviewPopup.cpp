/*
 * Puts one skin on the preview stage, scales it in once its parts are loaded, and handles
 * equipping and buying it. Opening stores the skin in PreviewingSkin, which the later calls read,
 * and closing asks the stage to hide after its delay. Waiting and purchasing run as tasks, so the
 * shown skin can change before they resume. Equipping and a successful purchase are announced
 * through the two events, which the unlock panel listens to.
 */
#include "skins/preview/SkinPreviewPopup.h"

#include <exception>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "framework/economy/shop/PurchaseController.h"
#include "framework/ui/frame/UIFrame.h"
#include "skin_model/loading/SkinUnlockConditionTable.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skin_model/model/SkinResourceManager.h"
#include "skins/preview/SkinPreview.h"

namespace zolt {

// A stage given in the parts wins over the shared instance; the result can be null, so callers
// check it.
SkinPreview* SkinPreviewPopup::Stage() const { return _p.stage ? _p.stage : SkinPreview::Instance(); }

void SkinPreviewPopup::OpenImpl(const UIPropertiesPtr& properties) {
  auto skin = properties ? properties->Get<std::shared_ptr<IntegratedSkin>>("skin") : nullptr;
  if (!skin) return;
  PreviewingSkin = skin;
  if (_p.nameStringEvent) {
    _p.nameStringEvent->Set(skin->LocalizedNickname());
    _p.nameStringEvent->Refresh();
  }
  if (SkinPreview* stage = Stage()) stage->TurnOn(skin);
  // An earlier open may have left a tween running, which would overwrite the scale set below.
  _scaleTween.Kill();
  engine::Transform* preview = _p.previewTransform ? &_p.previewTransform->transform() : nullptr;
  if (SkinResourceManager::IsSkinLoadingDone(skin)) {
    if (_p.loadingUI) _p.loadingUI->SetActive(false);
    if (preview) preview->SetLocalScale({1, 1, 1});
    return;
  }
  if (_p.loadingUI) _p.loadingUI->SetActive(true);
  // Zero in x and y keeps the preview out of sight until WaitAndScaleIn grows it to 1 over 0.5 s.
  if (preview) preview->SetLocalScale({0, 0, 1});
  WaitAndScaleIn(skin).Forget();
}

engine::Task<> SkinPreviewPopup::WaitAndScaleIn(std::shared_ptr<IntegratedSkin> skin) {
  co_await engine::BindTo(LifetimeToken());
  _waiting = true;
  co_await SkinResourceManager::WaitSkinLoadingDone(skin);
  _waiting = false;
  // A later open of another skin owns the indicator now.
  if (PreviewingSkin != skin) co_return;
  if (_p.loadingUI) _p.loadingUI->SetActive(false);
  if (_p.previewTransform) {
    _scaleTween = engine::Tween::Scale(_p.previewTransform->transform(), 1.0f, 0.5f);
    _scaleTween.SetEase(engine::Ease::OutQuart).SetLink(*this);
  }
}

void SkinPreviewPopup::CloseImpl() {
  if (SkinPreview* stage = Stage()) stage->TurnOff();
}

void SkinPreviewPopup::OnDestroy() { _scaleTween.Kill(); }

void SkinPreviewPopup::SelectCurrentSkin() {
  if (!PreviewingSkin || !_p.services.equipment) return;
  _p.services.equipment->EquipItem("skin", PreviewingSkin);
  OnSelectCurrentSkin.Invoke();
}

bool SkinPreviewPopup::IsCurrentSkinSelected() const {
  if (!PreviewingSkin || !_p.services.equipment || _p.services.equipment->IsSlotEmpty("skin")) return false;
  // Compares object identity, so an equal skin held in another object doesn't count as selected.
  return _p.services.equipment->GetItem("skin").get() == PreviewingSkin.get();
}

engine::Task<> SkinPreviewPopup::TryPurchaseCurrentSkin() {
  co_await engine::BindTo(LifetimeToken());
  // Holds on to the skin being bought, because PreviewingSkin may change while the purchase is
  // awaited.
  std::shared_ptr<IntegratedSkin> skin = PreviewingSkin;
  if (!skin) co_return;
  auto condition = std::dynamic_pointer_cast<UnlockByPurchase>(SkinUnlockConditionTable::GetCondition(skin->Id()));
  if (!condition || !condition->Product()) co_return;
  using Korvi::ShopSystem::PurchaseController;
  const PurchaseController::Result result = co_await PurchaseController::ProgressPurchase(condition->Product());
  if (result != PurchaseController::Result::Success) co_return;
  const int after = _p.services.skinBonusManager ? _p.services.skinBonusManager->GetTotalBonus() : 0;
  // The total is read after the purchase and taken to include the new skin, so its tier bonus is
  // subtracted to get the old value: a total of 12 with a bonus of 3 gives 9.
  const int before = after - SkinBonusManager::GetBonus(skin->Tier());
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("after", after);
  bag->Set("before", before);
  bag->Set("skin", skin);
  if (UIFrame* frame = GetUIFrame()) frame->ShowPopup(kPurchasedPopupId, bag);
  OnPurchaseSucceed.Invoke();
  EventBroadcaster::Broadcast(PlayAudioEvent::SFX("purchase", _p.purchaseCompleteSound, &gameObject(), 1));
}

}  // namespace zolt
