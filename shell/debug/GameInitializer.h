#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

// Wipes of saved data for testing, each ending the app so that the next start
// begins from what is left.
class GameInitializer : public engine::Component {
 public:
  engine::ComponentRef<engine::Button> button;
  engine::ComponentRef<engine::Button> plantInitbutton;

  // Every save file and every setting.
  void InitializeGame();
  // The daily plant's save file and its help-popup marks.
  void InitializeDailyPlant();
  // The item stocks.
  void InitializeInventory();

 protected:
  void Start() override;
};

}  // namespace zolt
