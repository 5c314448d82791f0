#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

class UIFrame;
namespace engine {
class Canvas;
}

namespace zolt {

class CollectionItemSelectionHandler;

// Opens the skin preview for a skin tapped in the collection's first tab; the
// header draws on its own order while that preview is open.
class SkinPreviewOpener : public engine::Component {
 public:
  SkinPreviewOpener(UIFrame* uiFrame, std::string skinPreviewPopupId, engine::Canvas* headerCanvas);

  void Initialize(CollectionItemSelectionHandler* selectionHandler);
  void SetHeaderCanvas(engine::Canvas* canvas);
  bool HeaderOverridesSorting() const { return _overrideSorting; }

 protected:
  void OnDestroy() override;

 private:
  void SetOverrideSorting(bool on);

  engine::ComponentRef<UIFrame> _uiFrame;
  std::string _skinPreviewPopupId;
  engine::ComponentRef<engine::Canvas> _headerCanvas;
  engine::Subscription _selection;
  engine::Subscription _popupClose;
  bool _overrideSorting = false;
};

}  // namespace zolt
