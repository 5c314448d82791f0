#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/gameflow/GameOverInterrupter.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class WorldText;
}

namespace zolt {

class ItemController;
class ItemControllerGroup;

// The item offer at game over: points at the first item that could make room and
// counts 3-2-1; any item of the game used meanwhile saves the game, the end of the
// count does not. It charges nothing itself: the item is used and paid as always.
class ItemInterrupter : public GameOverInterrupter {
 public:
  struct InterruptPayload {
    ItemController* ItemControllerCanSaveGame = nullptr;
  };

  // Whether the player can see an item's button now; an item without one is not offered.
  using ItemShown = std::function<bool(const ItemController&)>;

  // Scene data: the digits' text in the world and the game's items; without
  // `shown` every item counts as on screen.
  void SetSceneParts(engine::WorldText* counterText, ItemControllerGroup* itemControllerGroup, ItemShown shown = {});

  bool ShouldInterrupt() override;
  engine::Task<bool> Interrupt() override;

  // One value as each offer starts, naming the item it points at.
  engine::Observable<InterruptPayload> OnInterrupt() const { return _onInterrupt.AsObservable(); }
  // One value as each offer ends, whatever its answer.
  engine::Observable<engine::Unit> OnInterruptingDone() const { return _onInterruptingDone.AsObservable(); }

  bool OfferRunning() const { return _taskCompletionSource.has_value(); }
  engine::WorldText* CounterText() const;

  void PlayCounter();
  void ResetCounterText(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HideCounter();
  void CompleteOffer(bool saved);

  engine::ComponentRef<engine::WorldText> _counterText;
  ItemControllerGroup* _itemControllerGroup = nullptr;
  ItemShown _shown;
  std::optional<engine::CompletionSource<bool>> _taskCompletionSource;
  engine::SequenceHandle _counterSequence;
  bool _counterEnded = false;
  std::vector<ItemController*> _itemControllersCanSaveGame;
  engine::Subscription _itemUsed;
  engine::Subject<InterruptPayload> _onInterrupt;
  engine::Subject<void> _onInterruptingDone;
};

}  // namespace zolt
