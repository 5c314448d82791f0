#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIProperties.h"

class UIFrame;

// Base of screens, panels and popups: a component found by its string id that the
// frame's layers open with a property bag and close again.
class UIFrameComponent : public engine::Component {
 public:
  struct GameObjectEntry {
    std::string id;
    engine::GameObject* gameObject = nullptr;
  };

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  // The frame among the ancestors, found when the component woke.
  UIFrame* GetUIFrame() const;

  // Adding a handler while the component is open runs it at once, then on every open.
  [[nodiscard]] engine::Subscription SubscribeOnOpen(std::function<void()> handler);
  engine::Event<> OnClose;

  void Open(UIPropertiesPtr properties);
  void Close();
  bool IsOpened() const { return _opened; }
  // The bag of the latest open; after a close it may already belong to someone else.
  const UIPropertiesPtr& OpenProperties() const { return _openProperties; }

  std::vector<GameObjectEntry>& GameObjectEntries() { return _gameObjectEntries; }
  void AddGameObjectEntry(std::string id, engine::GameObject& go) { _gameObjectEntries.push_back({std::move(id), &go}); }
  engine::GameObject* Find(const std::string& id) const;

  // The screen layer calls this on each screen when it wakes.
  virtual void Initialize() {}

 protected:
  virtual void OnAwake() {}
  virtual void OpenImpl(const UIPropertiesPtr& /*properties*/) {}
  virtual void CloseImpl() {}

 private:
  void Awake() final;

  std::string _id;
  std::vector<GameObjectEntry> _gameObjectEntries;
  engine::Event<> _onOpen;
  engine::ComponentRef<UIFrame> _uiFrame;
  UIPropertiesPtr _openProperties;
  bool _opened = false;
};
