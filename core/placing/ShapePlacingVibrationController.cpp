/*
 * Listens to the placing handler on the same game object and vibrates when a placement fills at
 * least one cluster; without a handler it logs a warning and does nothing.
 */
#include "core/placing/ShapePlacingVibrationController.h"

#include "core/placing/ShapePlacingHandler.h"
#include "core/records/Vibration.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void ShapePlacingVibrationController::Start() {
  auto* handler = GetComponent<ShapePlacingHandler>();
  if (!handler) {
    engine::Log::Warning("ShapePlacingVibrationController :: no ShapePlacingHandler on " + gameObject().name());
    return;
  }
  placed_ = handler->OnPlacingDone().Subscribe([](const PlacingPayload& p) {
    if (p.numClusterFilled > 0) Vibration::VibratePeek();
  });
}

}  // namespace zolt
