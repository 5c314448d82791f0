/*
 * Shows a content in a window as one awaitable task. Both Show calls run the same coroutine: it
 * places a new content, turns the group on, announces the opening and then waits on the completion
 * source. The content's Closed event or the window's own Close fills that source, after which the
 * closing is announced, the group turns off and the result goes to the caller.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/Popup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

// One event shared by all windows, created on first use.
engine::Event<PopupContent&>& Popup::OnPopupOpened() {
  static engine::Event<PopupContent&> e;
  return e;
}
engine::Event<PopupContent&>& Popup::OnPopupClosed() {
  static engine::Event<PopupContent&> e;
  return e;
}

void Popup::SetParts(KorviCorp::UI::UIElementGroup* group, engine::RectTransform* contentArea,
                     engine::Text* titleText, engine::GameObject* closeButton) {
  _uiElementGroup.Reset(group);
  _contentArea.Reset(contentArea);
  _titleText.Reset(titleText);
  _closeButton = closeButton;
}

void Popup::Start() {
  if (_closeButton)
    if (auto* b = _closeButton->GetComponent<engine::Button>()) b->onClick.AddListener([this] { Close(); });
}

engine::Task<UIPropertiesPtr> Popup::Show(PopupContent& content) { return Run(&content); }
engine::Task<UIPropertiesPtr> Popup::Show() { return Run(nullptr); }

engine::Task<UIPropertiesPtr> Popup::Run(PopupContent* newContent) {
  // A window destroyed mid-show ends the wait as cancelled instead of leaving it hanging.
  co_await engine::BindTo(LifetimeToken());
  if (newContent) {
    PopupContent* hosted = _currentContent.get();
    // A content replaced by another is destroyed, while showing the hosted one again keeps it.
    if (hosted && hosted != newContent) engine::Engine::Current()->Destroy(hosted->gameObject());
  }
  PopupContent* content = newContent ? newContent : _currentContent.get();
  // Null also stands for a window closed without an answer, so callers can't tell the two apart.
  if (!content) co_return nullptr;
  if (_closeButton) _closeButton->SetActive(content->enableCloseButton);
  if (newContent) {
    _currentContent.Reset(content);
    if (_titleText) _titleText->SetText(content->title);
    engine::RectTransform& contentRect = engine::RectTransform::Ensure(content->gameObject());
    if (_contentArea) {
      _contentArea->SetSizeDelta(contentRect.sizeDelta());
      contentRect.SetParent(_contentArea.get(), false);
    }
  }
  engine::Subscription closed = content->Closed.Subscribe([this](const UIPropertiesPtr& r) { HandleContentResult(r); });
  if (_uiElementGroup) _uiElementGroup->TurnOn(0.35f);
  OnPopupOpened().Invoke(*content);

  // A new source for each show, so the result of an earlier show can't end this wait.
  _popupCompletionSource = engine::CompletionSource<UIPropertiesPtr>();
  // Awaited through the member only: a destroyed window drops the source, which
  // releases this wait as cancelled.
  UIPropertiesPtr result = co_await _popupCompletionSource;

  engine::ComponentRef<PopupContent> contentRef(content);
  if (PopupContent* c = contentRef.get()) OnPopupClosed().Invoke(*c);
  closed.Dispose();
  if (_uiElementGroup) _uiElementGroup->TurnOff(0.35f);
  co_return result;
}

void Popup::HandleContentResult(const UIPropertiesPtr& result) { _popupCompletionSource.TrySetResult(result); }

void Popup::Close() { _popupCompletionSource.TrySetResult(nullptr); }
