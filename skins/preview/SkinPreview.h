#pragma once
#include <memory>
#include <optional>

#include "engine/async/Scheduler.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

// The miniature game that shows a skin before it is equipped or bought. Its parts
// follow previewingSkin; the stage starts hidden and its popup turns it on and off.
class SkinPreview : public engine::Component {
 public:
  // The live stage, or null.
  static SkinPreview* Instance();

  engine::ReactiveProperty<std::shared_ptr<IntegratedSkin>> previewingSkin{nullptr};

  // Shows the stage with the skin; a pending turn-off is cancelled instead.
  void TurnOn(std::shared_ptr<IntegratedSkin> skin);
  // Hides the stage 0.5 s later.
  void TurnOff();
  bool TurnOffPending() const { return _turnOffTimer.has_value(); }

  static constexpr int kTurnOffDelayMs = 500;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CancelTurnOff();
  std::optional<engine::Scheduler::Id> _turnOffTimer;
  bool _duplicate = false;
  // A turn-on before the stage woke keeps it shown.
  bool _turnedOn = false;
};

}  // namespace zolt
