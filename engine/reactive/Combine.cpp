/*
 * Folds several bool streams into one stream of their OR. Each subscription builds its own State,
 * shared by the handlers of all inputs, so subscribers do not affect one another.
 */
#include "engine/reactive/Combine.h"

namespace engine {

Observable<bool> CombineLatestValuesAreAnyTrue(std::vector<Observable<bool>> sources) {
  return Observable<bool>::Create([sources = std::move(sources)](Observer<bool> o) -> Subscription {
    struct State {
      Observer<bool> down;
      std::vector<int8_t> latest;  // -1: nothing yet
      size_t missing = 0;
      size_t completed = 0;
    };
    auto st = std::make_shared<State>();
    st->down = std::move(o);
    st->latest.assign(sources.size(), -1);
    st->missing = sources.size();
    if (sources.empty()) {
      if (st->down.onCompleted) st->down.onCompleted();
      return {};
    }
    auto group = std::make_shared<detail::GroupDisposable>();
    for (size_t i = 0; i < sources.size(); ++i) {
      group->Add(sources[i].SubscribeObserver({[st, i](const bool& v) {
                                                 // Only an input's first value lowers the count: with
                                                 // two inputs, two values from the first still leave
                                                 // missing at 1, and nothing goes out.
                                                 if (st->latest[i] < 0) --st->missing;
                                                 st->latest[i] = v ? 1 : 0;
                                                 if (st->missing > 0) return;
                                                 bool any = false;
                                                 for (int8_t x : st->latest) any = any || x == 1;
                                                 st->down.onNext(any);
                                               },
                                               [st] {
                                                 // Completion is counted apart from values, so an
                                                 // input that completes without a value blocks every
                                                 // later OR but not the final completion.
                                                 if (++st->completed == st->latest.size() && st->down.onCompleted)
                                                   st->down.onCompleted();
                                               }}));
    }
    // The group holds every input's subscription, so disposing the returned handle ends them all.
    return Subscription(std::move(group));
  });
}

}  // namespace engine
