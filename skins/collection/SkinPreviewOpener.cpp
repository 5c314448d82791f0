/*
 * Waits for a skin to be selected and opens the preview popup for it, raising the header canvas's
 * own sorting for as long as the popup is open. Initialize makes the selection subscription, and
 * each popup shown adds a second one that takes the sorting back on close. Both subscriptions call
 * into this object, so OnDestroy drops them.
 */
#include "skins/collection/SkinPreviewOpener.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"
#include "skins/collection/CollectionItemSelectionHandler.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinResourceManager.h"

namespace zolt {

SkinPreviewOpener::SkinPreviewOpener(UIFrame* uiFrame, std::string skinPreviewPopupId, engine::Canvas* headerCanvas)
    : _uiFrame(uiFrame), _skinPreviewPopupId(std::move(skinPreviewPopupId)), _headerCanvas(headerCanvas) {}

void SkinPreviewOpener::SetHeaderCanvas(engine::Canvas* canvas) { _headerCanvas.Reset(canvas); }

void SkinPreviewOpener::Initialize(CollectionItemSelectionHandler* selectionHandler) {
  if (!selectionHandler) return;
  _selection = selectionHandler->OnItemSelected.Subscribe([this](const std::shared_ptr<IntegratedSkin>& skin) {
    // The frame is looked up at each selection, not captured, so a frame that has gone by then
    // ends the call before anything is loaded or switched.
    UIFrame* frame = _uiFrame.get();
    if (!skin || !frame) return;
    SkinResourceManager::LoadSkin(skin);
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("skin", skin);
    // Switched on before the popup is requested; when none comes back there will be no OnClose to
    // undo it, so the failure branch below switches it off itself.
    SetOverrideSorting(true);
    UIPopup* popup = frame->ShowPopup(_skinPreviewPopupId, bag);
    if (!popup) {
      SetOverrideSorting(false);
      return;
    }
    _popupClose = popup->OnClose.Subscribe([this] {
      SetOverrideSorting(false);
      _popupClose.Dispose();
    });
  });
}

// The flag is kept even without a canvas, so HeaderOverridesSorting answers the same whether or
// not there is a header to change.
void SkinPreviewOpener::SetOverrideSorting(bool on) {
  _overrideSorting = on;
  if (engine::Canvas* c = _headerCanvas.get()) c->overrideSorting = on;
}

void SkinPreviewOpener::OnDestroy() {
  _selection.Dispose();
  _popupClose.Dispose();
}

}  // namespace zolt
