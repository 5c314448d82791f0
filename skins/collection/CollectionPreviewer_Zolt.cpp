#include "skins/collection/CollectionPreviewer_Zolt.h"

#include "engine/ui/Button.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinResourceManager.h"
#include "skins/preview/SkinPreviewPopup.h"

namespace zolt {

void CollectionPreviewer_Zolt::Start() {
  // The skin in use now, not the one at the first showing: a skin chosen since is
  // the one a press previews.
  if (_equipment && !_equipment->IsSlotEmpty("skin"))
    _equipped = _equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
        [this](const std::shared_ptr<IntegratedSkin>& skin) { _currentSkin = skin; });
  if (engine::Button* b = _previewButton.get()) b->onClick.AddListener([this] { Preview(); });
}

void CollectionPreviewer_Zolt::Preview() {
  UIFrame* frame = _uiFrame.get();
  if (!_currentSkin || !frame) return;
  // The preview waits for a skin's parts only once they are put to loading.
  SkinResourceManager::LoadSkin(_currentSkin);
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("skin", _currentSkin);
  frame->ShowPopup(SkinPreviewPopup::kId, bag);
}

}  // namespace zolt
