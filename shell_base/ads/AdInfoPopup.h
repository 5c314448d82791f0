#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace zolt {

// Tells the player that no rewarded ad is available.
class AdInfoPopup : public engine::Component {
 public:
  static constexpr int kSortingOrder = 31000;

  // The app's popup: a dim, a panel with the message and a close button.
  static engine::Prefab DefaultTemplate();

  void SetMessageText(engine::Text* label) { _messageText.Reset(label); }
  engine::Text* messageText() const { return _messageText.get(); }

  void Show();
  void Show(const std::string& info);
  void Hide();

 private:
  engine::ComponentRef<engine::Text> _messageText;
};

}  // namespace zolt
