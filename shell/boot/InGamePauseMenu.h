#pragma once
#include "engine/async/Task.h"
#include "framework/ui/popup/UIPopup.h"

namespace engine {
class Prefab;
}

namespace zolt {

class AdsManager;
class InGameConfig;
struct AdsPlacement;

// The pause popup of a game scene: the location is PAUSE while it is open; from
// it the player continues, restarts the game or leaves it.
class InGamePauseMenu : public UIPopup {
 public:
  static constexpr const char* kId = "pause_menu";

  struct Parts {
    const InGameConfig* inGameConfig = nullptr;  // read for AdsEnabled; null: no ad
    AdsManager* adsManager = nullptr;
    const AdsPlacement* restartAdsPlacement = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }

  // Closes the menu; PAUSE is popped as it closes.
  void Continue();
  // Pops PAUSE without closing the menu: leaving the game starts here, so that the
  // location is back at INGAME before the game side asks to go home. The menu
  // goes with the game scene.
  void CloseGame();
  // The abandoned game counts as ended, then the board is laid out again.
  engine::Task<> RestartGame();
  // CloseGame, then the game is saved and the way home is asked for.
  void LeaveGame();

  // The popup's default look with its three buttons wired.
  static engine::Prefab DefaultTemplate(Parts parts);

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  Parts _parts;
  bool _pushed = false;
  bool _restarting = false;
};

}  // namespace zolt
