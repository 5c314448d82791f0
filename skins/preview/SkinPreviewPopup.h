#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/audio/AudioClipObject.h"
#include "skins/preview/SkinUiServices.h"

namespace engine {
class LocalizedText;
}

namespace zolt {

class IntegratedSkin;
class SkinPreview;

// The popup "skin_preview": one skin on the preview stage with its name and the
// unlock panel (owned, locked by rank, or for sale).
class SkinPreviewPopup : public UIPopup {
 public:
  static constexpr const char* kId = "skin_preview";
  static constexpr const char* kPurchasedPopupId = "theme_purchased";

  struct Parts {
    SkinUiServices services;
    SkinPreview* stage = nullptr;
    engine::GameObject* previewTransform = nullptr;  // shows the stage
    engine::GameObject* loadingUI = nullptr;
    engine::LocalizedText* nameStringEvent = nullptr;
    const Korvi::AudioClipObject* purchaseCompleteSound = nullptr;
  };
  explicit SkinPreviewPopup(Parts parts) : _p(parts) {}

  std::shared_ptr<IntegratedSkin> PreviewingSkin;
  engine::Event<> OnPurchaseSucceed;
  engine::Event<> OnSelectCurrentSkin;

  // Equips the shown skin.
  void SelectCurrentSkin();
  // Buys the shown skin through the shop; on success "theme_purchased" opens.
  engine::Task<> TryPurchaseCurrentSkin();
  bool IsCurrentSkinSelected() const;
  const SkinUiServices& Services() const { return _p.services; }
  // The running wait for the skin's parts, if any (tests).
  bool IsWaitingForSkin() const { return _waiting; }

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;
  void OnDestroy() override;

 private:
  engine::Task<> WaitAndScaleIn(std::shared_ptr<IntegratedSkin> skin);
  SkinPreview* Stage() const;

  Parts _p;
  engine::TweenHandle _scaleTween;
  bool _waiting = false;
};

}  // namespace zolt
