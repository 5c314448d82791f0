/*
 * Runs the open and close cycle shared by screens, panels and popups. Waking binds the component
 * to its frame, and one without a frame never reaches OnAwake. Open keeps the bag, and Close
 * returns it to the pool.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIFrameComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ui/frame/UIFrame.h"

UIFrame* UIFrameComponent::GetUIFrame() const { return _uiFrame.get(); }

void UIFrameComponent::Awake() {
  UIFrame* frame = gameObject().GetComponentInParent<UIFrame>();
  if (!frame) {
    engine::Log::Error("UIFrameComponent should have UIFrame in its parent!");
    if (auto* e = engine::Engine::Current()) e->Destroy(gameObject());
    return;
  }
  _uiFrame.Reset(frame);
  OnAwake();
}

engine::Subscription UIFrameComponent::SubscribeOnOpen(std::function<void()> handler) {
  if (!handler) return {};
  if (_opened) handler();
  return _onOpen.Subscribe(std::move(handler));
}

// The bag and the flag are set first, so OpenImpl and the handlers can read both.
void UIFrameComponent::Open(UIPropertiesPtr properties) {
  _openProperties = std::move(properties);
  _opened = true;
  OpenImpl(_openProperties);
  _onOpen.Invoke();
}

void UIFrameComponent::Close() {
  // Stops a second Close from putting the same bag into the pool twice.
  if (!_opened) return;
  _opened = false;
  // The bag goes back before the component's own close step: nothing after this
  // point may rely on it.
  if (_openProperties) _openProperties->Release();
  CloseImpl();
  OnClose.Invoke();
}

engine::GameObject* UIFrameComponent::Find(const std::string& id) const {
  for (const auto& e : _gameObjectEntries)
    if (e.id == id) return e.gameObject;
  return nullptr;
}
