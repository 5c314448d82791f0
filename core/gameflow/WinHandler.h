#pragma once
#include "core/gameflow/GameOverHandler.h"
#include "engine/async/Task.h"

namespace KorviCorp::UI {
class UIElementGroup;
}

namespace zolt {

class GameEnvironment;
class InGameQuitController;

// The win of a target game without a turn loop: after a short pause the result
// screen gets an empty record, the save goes and the win panel comes up; its home
// button ends the game. No coins, no counts and no GameOverEvent.
class WinHandler : public GameOverHandler {
 public:
  static constexpr int kDelayMs = 700;
  static constexpr float kPanelOnSeconds = 0.7f;
  static constexpr float kPanelOffSeconds = 0.5f;

  // Either may be null.
  WinHandler(KorviCorp::UI::UIElementGroup* winUIElementGroup, InGameQuitController* inGameQuitController)
      : winUIElementGroup(winUIElementGroup), _inGameQuitController(inGameQuitController) {}

  // Ignored while the win panel is up.
  void Handle() override { HandleAsync().Forget(); }
  engine::Task<> HandleAsync();
  // Not supported: throws NotImplementedException.
  void HandleRestartOver() override;
  void ReturnToHome();
  bool Handling() const { return _handling; }

 protected:
  void Awake() override;

 private:
  KorviCorp::UI::UIElementGroup* winUIElementGroup;
  InGameQuitController* _inGameQuitController;
  GameEnvironment* _environment = nullptr;
  bool _handling = false;
  bool _waiting = false;
};

}  // namespace zolt
