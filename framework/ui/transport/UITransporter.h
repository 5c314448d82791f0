#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

class UITransportable;
class UITransportDestination;

// Flies one transportable at a time across a shared flight canvas.
class UITransporter {
 public:
  static constexpr float kDuration = 0.7f;

  explicit UITransporter(engine::RectTransform* canvasRect);

  // Start and end are taken once, now. Without a destination (Get has logged its
  // error) the flight is done at once, where the object stands.
  void Play(UITransportable& transportable, UITransportDestination* transportDestination,
            engine::Vec2 targetSizeDelta, bool updateSizeDeltaAfterArrive);
  engine::Vec2 ConvertToAnchoredPosition(engine::Vec2 viewportPoint) const;
  // One value per finished flight.
  engine::Observable<engine::Unit> OnTransportDone() const { return _onTransportDone->AsObservable(); }

 private:
  // Shared with the running flight, which may outlive a transporter whose owner went.
  std::shared_ptr<engine::Subject<engine::Unit>> _onTransportDone;
  engine::ComponentRef<engine::RectTransform> _canvasRect;
  float _duration = kDuration;
};
