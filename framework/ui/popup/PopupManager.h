#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/Popup.h"
#include "framework/ui/popup/PopupLayer.h"

// Awaitable popups. One instance: a second one destroys its own object.
class PopupManager : public engine::Component {
 public:
  static PopupManager* Instance();

  void SetParts(engine::RectTransform* popupParent, PopupLayer* popupLayer);

  // Runs a content window and destroys it 3 s after it has answered.
  engine::Task<UIPropertiesPtr> Show(Popup& popup);
  // Opens a layer popup and gives its Result once it has closed. The caller resumes
  // inside the close, before the close animation. An id that cannot be shown (no
  // such popup, or its instance is still open or closing) gives null after the
  // layer's error log.
  engine::Task<UIPropertiesPtr> Show(std::string popupId, UIPropertiesPtr uiProperties);
  engine::Task<UIPropertiesPtr> ShowMessage(UIPropertiesPtr uiProperties);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::RectTransform> _popupParent;
  engine::ComponentRef<PopupLayer> _popupLayer;
};
