/*
 * Shows popups as a stack, each on a blocker of its own. Show takes the id's single instance and a
 * blocker, parents the popup to the blocker and scales it up. CloseTop takes the popup off the
 * stack at once, runs its close step, then shrinks it and fades the blocker; when those animations
 * end, both return to their pools.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/PopupLayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIExceptions.h"

using engine::ComponentRef;
using engine::RectTransform;

void PopupLayer::Awake() { RectTransform::Ensure(gameObject()); }

engine::GameObject& PopupLayer::PoolParent() { return _poolParent ? *_poolParent : gameObject(); }

UIPopup* PopupLayer::TakeInstance(const std::string& id) {
  auto it = _popupPools.find(id);
  // An instance destroyed with its scene is made again rather than leaving the id dead.
  if (it == _popupPools.end() || !it->second.popup) {
    const engine::Prefab* prefab = _popupTable ? _popupTable->GetPrefab(id) : nullptr;
    if (!prefab) {
      engine::Log::Error("No popup with id " + id + " was found from UIPopupLayer.");
      return nullptr;
    }
    engine::GameObject& go = engine::Engine::Current()->Instantiate(*prefab, &PoolParent().transform());
    UIPopup* popup = go.GetComponent<UIPopup>();
    if (!popup) {
      engine::Log::Error("Popup template " + id + " has no UIPopup.");
      engine::Engine::Current()->Destroy(go);
      return nullptr;
    }
    if (popup->Id().empty()) popup->SetId(id);
    go.SetActive(false);
    // The id may still have an entry whose popup was destroyed; insert_or_assign replaces it where
    // a plain insert would keep it.
    it = _popupPools.insert_or_assign(id, Instance{ComponentRef<UIPopup>(popup), true}).first;
  }
  // One instance serves an id, so the same popup can't be stacked twice. It becomes idle again at
  // the end of the 0.3 second shrink, so a Show of the same id from a close listener fails here.
  if (!it->second.idle) {
    engine::Log::Error("Popup " + id + " is already open or closing.");
    return nullptr;
  }
  it->second.idle = false;
  return it->second.popup.get();
}

// Tries the pool, then the prefab, then builds a blocker in code. A prefab without UIPopupParent
// falls through to the last way, so the result is never null and Show uses it unchecked.
UIPopupParent* PopupLayer::TakeBlocker() {
  while (!_blockersPool.empty()) {
    UIPopupParent* b = _blockersPool.front().get();
    _blockersPool.pop_front();
    if (b && !b->gameObject().IsPendingDestroy()) return b;
  }
  engine::Engine& e = *engine::Engine::Current();
  if (_popupParentPrefab.Valid()) {
    engine::GameObject& go = e.Instantiate(_popupParentPrefab, &PoolParent().transform());
    if (auto* b = go.GetComponent<UIPopupParent>()) return b;
    engine::Log::Error("Popup blocker template has no UIPopupParent.");
    e.Destroy(go);
  }
  engine::GameObject& go = e.CreateObject("PopupBlocker", &PoolParent().transform());
  RectTransform::Ensure(go);
  auto& image = go.AddComponent<engine::Image>();
  auto& button = go.AddComponent<engine::Button>();
  // The dimmer keeps the popup's blocker alpha whether or not it closes the popup.
  button.disabledColor = button.pressedColor = button.normalColor;
  auto& blocker = go.AddComponent<UIPopupParent>();
  blocker.SetParts(&button, &image);
  return &blocker;
}

UIPopup* PopupLayer::Show(const std::string& id, UIPropertiesPtr properties) {
  UIPopup* popup = TakeInstance(id);
  if (!popup) return nullptr;
  popup->gameObject().SetActive(true);
  popup->Open(std::move(properties));
  // The open step may have destroyed the popup. It has not reached the stack yet, and the next
  // request for the id makes a new instance.
  if (popup->IsDestroyed()) return nullptr;
  _popupStack.emplace_back(popup);

  UIPopupParent* blocker = TakeBlocker();
  blocker->gameObject().SetActive(true);
  RectTransform& blockerRect = RectTransform::Ensure(blocker->gameObject());
  blockerRect.SetParent(&RectTransform::Ensure(gameObject()), false);
  blockerRect.transform().SetAsLastSibling();
  blockerRect.SetAnchors({0, 0}, {1, 1});
  blockerRect.SetSizeDelta({1, 1});
  blocker->FadeIn(popup->blockerAlpha);
  blocker->SetInteractable(popup->closeByBlocker);
  if (engine::Button* button = blocker->Button()) {
    ComponentRef<UIPopup> ref(popup);
    ComponentRef<PopupLayer> self(this);
    button->onClick.AddListener([self, ref] {
      if (UIPopup* p = ref.get(); p && self) self->ClosePopup(p);
    });
  }

  RectTransform& rect = RectTransform::Ensure(popup->gameObject());
  // The blocker must be the popup's ancestor: CloseTop finds it through GetComponentInParent.
  rect.SetParent(&blockerRect, false);
  popup->transform().SetLocalPosition({0, 0, 0});
  rect.SetAnchoredPosition({0, 0});
  popup->transform().SetLocalScale({0, 0, 0});
  engine::Tween::Scale(popup->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  return popup;
}

void PopupLayer::CloseTop() {
  // Instances destroyed with their scene drop off the stack.
  while (!_popupStack.empty() && !_popupStack.back()) _popupStack.pop_back();
  if (_popupStack.empty()) return;
  UIPopup* popup = _popupStack.back().get();
  // Off the stack before Close, so a listener that asks for the top popup or closes again gets the
  // one below.
  _popupStack.pop_back();
  ComponentRef<UIPopup> popupRef(popup);
  ComponentRef<UIPopupParent> blockerRef(popup->gameObject().GetComponentInParent<UIPopupParent>());
  const std::string id = popup->Id();
  ComponentRef<PopupLayer> self(this);

  // Listeners of the close (an awaiting caller among them) run now, while the
  // popup is still fully visible.
  popup->Close();

  if (UIPopup* p = popupRef.get()) {
    engine::Tween::Scale(p->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([self, popupRef, id] {
      UIPopup* done = popupRef.get();
      if (!done || !self) return;
      done->gameObject().SetActive(false);
      RectTransform::Ensure(done->gameObject()).SetParent(&RectTransform::Ensure(self->PoolParent()), false);
      auto it = self->_popupPools.find(id);
      // Compared by instance, so a replacement made under the same id is not marked idle by the
      // old one.
      if (it != self->_popupPools.end() && it->second.popup.get() == done) it->second.idle = true;
    });
  }
  if (UIPopupParent* blocker = blockerRef.get()) {
    // The blocker will be reused for another popup, so this popup's click handler must not stay on
    // it.
    if (engine::Button* button = blocker->Button()) button->onClick.RemoveAllListeners();
    blocker->SetInteractable(false);
    blocker->FadeOut([self, blockerRef] {
      UIPopupParent* b = blockerRef.get();
      if (!b || !self) return;
      b->gameObject().SetActive(false);
      RectTransform::Ensure(b->gameObject()).SetParent(&RectTransform::Ensure(self->PoolParent()), false);
      self->_blockersPool.push_back(blockerRef);
    });
  }
}

// Ignores a popup that is not on top, such as one covered by a later popup or already closing.
void PopupLayer::ClosePopup(UIPopup* popup) {
  if (!popup || _popupStack.empty() || _popupStack.back().get() != popup) return;
  CloseTop();
}

UIPopup& PopupLayer::GetTopPopup() {
  while (!_popupStack.empty() && !_popupStack.back()) _popupStack.pop_back();
  if (_popupStack.empty()) throw KorviCorp::UI::InvalidOperationException("Stack empty.");
  return *_popupStack.back().get();
}

// Counts without removing: a stack of a live, a destroyed and a live popup gives 2. A popup still
// shrinking is no longer counted.
int PopupLayer::OpenCount() const {
  int n = 0;
  for (auto& r : _popupStack)
    if (r) ++n;
  return n;
}
