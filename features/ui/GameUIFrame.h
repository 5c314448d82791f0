#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopupTable.h"

class UIFrame;
class PopupLayer;

namespace zolt {

// The UI frame of a game scene: a canvas over the game's own with a popup layer,
// and the table of the popups the scene's features add. Made once per scene by the
// first feature that asks for it.
class GameUIFrame : public engine::Component {
 public:
  // Above the game's canvas, below the ad screens.
  static constexpr int kSortingOrder = 20000;

  // The frame under root, made when there is none yet.
  static GameUIFrame& Ensure(engine::GameObject& root);

  void AddPopup(std::string id, engine::Prefab prefab) { _table.Add(std::move(id), std::move(prefab)); }

  UIFrame& Frame() const { return *_frame; }
  PopupLayer& Popups() const { return *_popups; }

 private:
  UIPopupTable _table;
  UIFrame* _frame = nullptr;
  PopupLayer* _popups = nullptr;
};

}  // namespace zolt
