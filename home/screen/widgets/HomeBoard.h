#pragma once
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace zolt {

// The board picture of the home screen: while the home group is on it asks for a
// flip every 3 or 4 seconds (whatever listens decides what a flip looks like).
class HomeBoard : public engine::Component {
 public:
  explicit HomeBoard(KorviCorp::UI::UIElementGroup* group, engine::Random* random = nullptr)
      : homeUIElementGroup(group), random_(random) {}

  engine::ComponentRef<KorviCorp::UI::UIElementGroup> homeUIElementGroup;

  engine::Observable<engine::Unit> OnFlip() const { return _onFlip.AsObservable(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> Flip(engine::CancellationToken token);

  engine::Subject<void> _onFlip;
  std::unique_ptr<engine::CancellationSource> _flipCoroutine;
  engine::Random* random_;
};

}  // namespace zolt
