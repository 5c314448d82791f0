#pragma once
#include <cstdint>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace zolt {

// A full-screen in-game effect (combo, wow, best-score banner, level-up). The effect
// player shows it, plays it and waits for OnComplete; Cancel() is asked of a playing
// effect that a higher one pre-empts.
class InGameEffect : public engine::Component {
 public:
  int32_t Priority = 0;

  engine::Observable<engine::Unit> OnComplete() const { return _onComplete.AsObservable(); }
  void Complete() { _onComplete.OnNext(); }

  virtual void Play() = 0;
  virtual void Cancel() = 0;

 private:
  engine::Subject<void> _onComplete;
};

}  // namespace zolt
