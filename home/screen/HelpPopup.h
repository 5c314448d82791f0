#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Text.h"
#include "shell_base/analytics/UserActivityActionId.h"

namespace engine {
class GameObject;
}

namespace zolt {

// The pages of a help popup: one button that reads "next" until the last page and
// "ok" there, where it closes the popup; a page counter "{0} / {1}". Its showing and
// its going away are user activities, the latter with the page it was left on.
class HelpPopup : public engine::Component {
 public:
  struct Parts {
    engine::HorizontalScrollSnap* horizontalScrollSnap = nullptr;
    engine::Text* pageText = nullptr;
    engine::Button* okButton = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* ok = nullptr;
    // NONE: the popup reports nothing.
    UserActivityActionId openEventId = UserActivityActionId::NONE;
    UserActivityActionId closeEventId = UserActivityActionId::NONE;
  };
  explicit HelpPopup(Parts parts) : _p(parts) {}

  int CurrentPage() const;
  int TotalPage() const;
  void OnButtonClicked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowPage(int page);

  Parts _p;
  engine::ComponentRef<engine::HorizontalScrollSnap> _snap;
  engine::ComponentRef<engine::Button> _button;
  int _pageListener = 0;
  int _clickListener = 0;
};

}  // namespace zolt
