#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace Korvi {

// A switch shared by scenes: turns every registered component on or off together.
// Each component is kept once, in registration order; destroyed ones are dropped.
class ComponentGroupEnabler {
 public:
  void Register(const std::vector<engine::Component*>& components);
  void Enable() { SetAll(true); }
  void Disable() { SetAll(false); }

  // The live registered components, in order.
  std::vector<engine::Component*> Components();

 private:
  void SetAll(bool enabled);
  void DropDestroyed();

  std::vector<engine::ComponentRef<engine::Component>> _mbs;
};

}  // namespace Korvi
