/*
 * Keeps one live controller as the shared instance and turns a currency amount into that many icon
 * flights, each with a random offset and a growing delay, handed to TransportableImageController.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/transport/CurrencyTransportController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/ui/transport/TransportableImageController.h"

namespace {
CurrencyTransportController* gInstance = nullptr;
}

CurrencyTransportController* CurrencyTransportController::Instance() { return gInstance; }

void CurrencyTransportController::Awake() {
  if (gInstance && gInstance != this) {
    engine::Engine::Current()->Destroy(gameObject());
    return;
  }
  gInstance = this;
}

void CurrencyTransportController::OnDestroy() {
  // A duplicate destroyed by Awake also gets here and must not clear the live instance.
  if (gInstance == this) gInstance = nullptr;
}

void CurrencyTransportController::SendCurrency(const Korvi::Currency::CurrencyType& currencyType,
                                               UITransportDestination* dst, int count,
                                               std::function<void()> callback) {
  if (count < 1) return;
  TransportableImageController* icons = TransportableImageController::Instance();
  if (!icons) {
    engine::Log::Error("No TransportableImageController to send currency with.");
    return;
  }
  engine::Random& random = engine::Random::Global();
  // The spread grows with the count: 10 icons scatter within 300 on each axis.
  const float a = 15.0f * static_cast<float>(count) + 150.0f;
  float delay = 0;
  for (int i = 0; i < count; ++i) {
    const float x = random.Range(-a, a);
    const float y = random.Range(-a, a);
    // The callback goes along with each icon, not once for the batch; the first icon has no delay.
    icons->StartTransportation(currencyType.currencyImage, dst, {x, y}, {160, 160}, delay, callback);
    delay += random.Range(0.03f, 0.07f);
  }
}
