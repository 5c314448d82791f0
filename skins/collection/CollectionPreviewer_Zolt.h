/*
 * Declares a component that follows the skin in the "skin" equipment slot and opens the preview
 * popup for it when its button is pressed.
 */
#pragma once
#include <memory>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIFrame.h"

namespace engine {
class Button;
}

namespace zolt {

class Equipment;
class IntegratedSkin;

// The collection's button that previews the skin in use.
class CollectionPreviewer_Zolt : public engine::Component {
 public:
  CollectionPreviewer_Zolt(UIFrame* uiFrame, Equipment* equipment, engine::Button* previewButton)
      : _uiFrame(uiFrame), _equipment(equipment), _previewButton(previewButton) {}

  // Part of the button's shape; nothing raises it.
  engine::Event<int> OnPreviewChanged;

  // Null until the slot's subscription has delivered a skin; Preview does nothing while it is
  // null.
  const std::shared_ptr<IntegratedSkin>& CurrentSkin() const { return _currentSkin; }

 protected:
  void Start() override;
  void OnDestroy() override { _equipped.Dispose(); }

 private:
  void Preview();

  engine::ComponentRef<UIFrame> _uiFrame;
  Equipment* _equipment;
  engine::ComponentRef<engine::Button> _previewButton;
  std::shared_ptr<IntegratedSkin> _currentSkin;
  // Its callback writes to _currentSkin through this, so OnDestroy ends it.
  engine::Subscription _equipped;
};

}  // namespace zolt
