/*
 * Turns a component's destroy callback into a one-shot stream, using the lifetime token to decide
 * whether the raw component pointer may still be used.
 */
#include "engine/reactive/ComponentObservables.h"

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

Observable<Unit> OnDestroyAsObservable(Component& component) {
  return Observable<Unit>::Create([c = &component, alive = component.LifetimeToken()](Observer<Unit> o) {
    // The token outlives the component, so it is read before the pointer is used.
    if (alive.IsCancellationRequested()) {
      o.onNext(Unit{});
      if (o.onCompleted) o.onCompleted();
      return Subscription();
    }
    auto observer = std::make_shared<Observer<Unit>>(std::move(o));
    int id = c->AddDestroyCallback([observer] {
      // Moved out before the calls, so a handler that disposes this subscription empties only the
      // shared observer, not the function that is running.
      auto ob = std::move(*observer);
      *observer = {};
      if (ob.onNext) ob.onNext(Unit{});
      if (ob.onCompleted) ob.onCompleted();
    });
    return Subscription::Create([c, alive, id, observer] {
      *observer = {};
      if (!alive.IsCancellationRequested()) c->RemoveDestroyCallback(id);
    });
  });
}

}  // namespace engine
