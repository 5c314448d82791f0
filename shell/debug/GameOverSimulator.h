#pragma once
#include "engine/input/Input.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

class UIFrame;

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class RankManager;

// On the home, in debug mode only: the key G (or five fingers or more) ends a
// made-up Normal game of 500 points, so that the home reacts as after a real one.
// One at a time: the next waits for the end of the home's interrupt pass. D and
// four fingers open the debug panel; sharing them, the simulated game's popups
// would cover the panel as it opens.
class GameOverSimulator : public engine::Component {
 public:
  static constexpr engine::Key kTriggerKey = engine::Key::G;
  static constexpr int kTriggerTouches = 4;  // more than this many
  static constexpr int kBlocks = 200;
  static constexpr int kCoins = 500;
  static constexpr int kScore = 500;
  static constexpr const char* kHomeScreenId = "home";

  RankManager* rankManager = nullptr;
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  const Korvi::Currency::ICurrencyType* coin = nullptr;
  engine::ComponentRef<UIFrame> uiFrame;
  // The home interrupt controller's end-of-pass event; it must outlive this component
  // or end first (the subscription is safe either way).
  engine::Event<>* interruptingDone = nullptr;

  void Simulate();
  bool Simulating() const { return simulating; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool simulating = false;
  engine::Subscription _done;
};

}  // namespace zolt
