#pragma once
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

// Whether the player has bought the ads away, and the moment it happens.
class NoAdsController : public engine::Component {
 public:
  engine::Event<> OnNoAdsEnabled;
  virtual bool NoAdsOn() const = 0;

 protected:
  void InvokeOnNoAdsEnabled() { OnNoAdsEnabled.Invoke(); }
};

}  // namespace zolt
