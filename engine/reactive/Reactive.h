#pragma once
// The reactive library in one include.
#include "engine/reactive/Combine.h"
#include "engine/reactive/ComponentObservables.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/TimeOperators.h"
#include "engine/reactive/Unit.h"
