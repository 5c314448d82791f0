#pragma once
#include "engine/reactive/Observable.h"

namespace engine {

class Component;

// One Unit when the component is destroyed, then completion; at once when it already
// is. The component must exist when this is called; subscribing later is safe even
// after it is gone.
Observable<Unit> OnDestroyAsObservable(Component& component);

}  // namespace engine
