#pragma once
#include <deque>

#include "engine/async/Cancellation.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class InGameEffect;

// Plays the full-screen effects one at a time. A queued effect waits hidden for its
// turn; an unqueued one either pre-empts the effect playing (only a lone one of lower
// priority) or is destroyed unplayed.
class InGameEffectPlayer : public engine::Component {
 public:
  void PlayEffect(InGameEffect& effect, bool queue);

  // The effect playing, or null.
  InGameEffect* Current() const;
  size_t QueueCount() const { return _effects.size(); }

 protected:
  void OnDestroy() override;

 private:
  struct Entry {
    InGameEffect* effect;
    // An effect destroyed from outside (its scene going) is skipped.
    engine::CancellationToken alive;
  };

  void PlayQueue();
  void OnHeadComplete();
  void DropGone();

  std::deque<Entry> _effects;
  engine::Subscription _waitCurrentEffectDone;
};

}  // namespace zolt
