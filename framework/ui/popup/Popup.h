#pragma once
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/PopupContent.h"
#include "framework/ui/transition/UIElementGroup.h"

// A content window: hosts one PopupContent, turns its transition group on, and
// waits for the content's result (or null from the window's close button).
class Popup : public engine::Component {
 public:
  static engine::Event<PopupContent&>& OnPopupOpened();
  static engine::Event<PopupContent&>& OnPopupClosed();

  void SetParts(KorviCorp::UI::UIElementGroup* group, engine::RectTransform* contentArea, engine::Text* titleText,
                engine::GameObject* closeButton);

  engine::Task<UIPropertiesPtr> Show(PopupContent& content);
  engine::Task<UIPropertiesPtr> Show();
  void HandleContentResult(const UIPropertiesPtr& result);
  void Close();
  PopupContent* CurrentContent() const { return _currentContent.get(); }
  // Scene data: a content the window starts with, for Show().
  void SetCurrentContent(PopupContent* content) { _currentContent.Reset(content); }

 protected:
  void Start() override;

 private:
  engine::Task<UIPropertiesPtr> Run(PopupContent* newContent);

  engine::ComponentRef<KorviCorp::UI::UIElementGroup> _uiElementGroup;
  engine::ComponentRef<engine::RectTransform> _contentArea;
  engine::ComponentRef<engine::Text> _titleText;
  engine::GameObject* _closeButton = nullptr;
  engine::ComponentRef<PopupContent> _currentContent;
  engine::CompletionSource<UIPropertiesPtr> _popupCompletionSource;
};
