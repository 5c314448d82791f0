#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/popup/UIPopupParent.h"
#include "framework/ui/popup/UIPopupTable.h"

// Opens popups by id on a stack, each over its own dimming blocker. One instance
// per id is made at its first show and reused; instances and blockers wait under
// the pool holder (which must lie inside the frame) while idle.
class PopupLayer : public engine::Component {
 public:
  void SetPoolParent(engine::GameObject* poolParent) { _poolParent = poolParent; }
  // The table must outlive the layer (data assets live for the whole run).
  void SetPopupTable(const UIPopupTable* table) { _popupTable = table; }
  // Without a blocker template the layer makes a plain full-area dimmer.
  void SetPopupParentPrefab(engine::Prefab prefab) { _popupParentPrefab = std::move(prefab); }

  // Opens the popup on top. Null with an error log when the table has no such id,
  // or when the id's instance is still open or closing (the open popup, the stack
  // and the pools stay as they are).
  UIPopup* Show(const std::string& id, UIPropertiesPtr properties);
  void CloseTop();
  // Closes the popup only when it is the top of the stack.
  void ClosePopup(UIPopup* popup);
  // Throws KorviCorp::UI::InvalidOperationException when no popup is open.
  UIPopup& GetTopPopup();
  int OpenCount() const;

 protected:
  void Awake() override;

 private:
  struct Instance {
    engine::ComponentRef<UIPopup> popup;
    bool idle = false;
  };
  UIPopup* TakeInstance(const std::string& id);
  UIPopupParent* TakeBlocker();
  engine::GameObject& PoolParent();

  engine::GameObject* _poolParent = nullptr;
  const UIPopupTable* _popupTable = nullptr;
  engine::Prefab _popupParentPrefab;
  std::map<std::string, Instance> _popupPools;
  std::deque<engine::ComponentRef<UIPopupParent>> _blockersPool;
  std::vector<engine::ComponentRef<UIPopup>> _popupStack;
};
