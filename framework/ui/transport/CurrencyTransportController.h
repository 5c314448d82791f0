#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "framework/economy/currency/CurrencyType.h"

class UITransportDestination;

// Bursts currency icons toward a destination. One instance: a later one destroys itself.
class CurrencyTransportController : public engine::Component {
 public:
  static CurrencyTransportController* Instance();

  // `count` icons of the currency's image, 160 x 160, at random offsets within
  // +-(15 x count + 150) of the icon controller's centre, 0.03 to 0.07 s apart; the
  // callback runs once per icon, on its arrival.
  void SendCurrency(const Korvi::Currency::CurrencyType& currencyType, UITransportDestination* dst, int count,
                    std::function<void()> callback = {});

 protected:
  void Awake() override;
  void OnDestroy() override;
};
