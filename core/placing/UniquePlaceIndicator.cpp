#include "core/placing/UniquePlaceIndicator.h"

#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlacerInput.h"

namespace zolt {

void UniquePlaceIndicator::Initialize(ShapePlacerInput& input, ShapePlaceIndicator& indicator) {
  ShapePlaceIndicator* markers = &indicator;
  uniquePlace_ = input.GetShapePlaceChecker().UniquePlace().Subscribe(
      [markers](const std::optional<UniquePlacement>& place) {
        // Markers of an earlier, larger hint must not stay lit.
        markers->TurnOff();
        if (place) markers->Indicate(place->pivot, place->blockCoords);
      });
}

}  // namespace zolt
