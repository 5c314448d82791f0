#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace zolt {

class Equipment;
struct ShapeFactoryPullData;

namespace debugtools {

// Shows, while enabled, which rule of the Normal dealing made the last deal, its
// three shapes and the round: in the equipped theme's ink for the ordinary rule,
// in red for the others. (The core's payload of a deal has the same name.)
class ShapeFactoryPullData : public engine::Component {
 public:
  static constexpr engine::Color kOtherRuleColor{1, 0, 0, 1};

  engine::ComponentRef<engine::Text> text;
  const Equipment* equipment = nullptr;

  // Empty, with an error log, for fewer than three shapes.
  static std::string Format(const zolt::ShapeFactoryPullData& data);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(const zolt::ShapeFactoryPullData& data);

  engine::Subscription _pulled, _theme;
  engine::Color _onColor{1, 1, 1, 1};
};

}  // namespace debugtools
}  // namespace zolt
