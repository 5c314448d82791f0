#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Korvi {

class ComponentGroupEnabler;

// Hands its components to a shared enabler when it is created.
class ComponentGroupRegister : public engine::Component {
 public:
  ComponentGroupRegister(ComponentGroupEnabler& enabler, std::vector<engine::Component*> mbs)
      : _enabler(&enabler), _mbs(std::move(mbs)) {}

 protected:
  void Awake() override;

 private:
  ComponentGroupEnabler* _enabler;
  std::vector<engine::Component*> _mbs;
};

}  // namespace Korvi
