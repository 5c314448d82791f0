#pragma once
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class WorldText;
}

namespace zolt {

class BlockObject;

// The coin overlay on one coin block, with its countdown; pooled by the viewer.
class CoinBlockObject : public engine::Component {
 public:
  CoinBlockObject(engine::WorldText& countdownText, engine::GameObject& warningParticle)
      : _text(&countdownText), _warningParticle(&warningParticle) {}

  // Done: the overlay may go back to its pool.
  engine::Observable<engine::Unit> OnRemoved() const { return _onRemoved.AsObservable(); }

  // Sits on the block's picture and grows in; leaves when the block goes back to
  // its pool.
  void AppearOn(BlockObject& blockObject);
  // A lower number turns over; any other is written at once.
  void SetTimer(int timer);
  void Remove();
  // The coin ran out: shrinks away, then reports done.
  void TimeUpDestroy();

  int CurrentTimer() const { return _currentTimer; }
  bool WarningShown() const;
  const engine::WorldText& CountdownText() const { return *_text; }

 private:
  engine::WorldText* _text;
  engine::GameObject* _warningParticle;
  engine::Subject<engine::Unit> _onRemoved;
  engine::Subscription _blockRemovalSubscription;
  int _currentTimer = -1;
  engine::TweenHandle _scaleTween;
  engine::SequenceHandle _turnTween;
};

}  // namespace zolt
