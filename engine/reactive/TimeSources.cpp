// Timer, Interval and EveryUpdate on the engine's main-thread scheduler.
#include <cmath>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/reactive/Observable.h"

namespace engine::detail {

namespace {

class TimeNode;

// One per engine. Tracks the live time sources so that shutdown can take their
// entries out of the scheduler: no callback of ours outlives the engine.
class TimeSourceHub {
 public:
  explicit TimeSourceHub(Engine& e) : engine(&e) {}
  ~TimeSourceHub();
  TimeSourceHub(const TimeSourceHub&) = delete;
  TimeSourceHub& operator=(const TimeSourceHub&) = delete;

  Engine* engine;
  std::unordered_set<TimeNode*> nodes;
};

class TimeNode final : public Disposable, public std::enable_shared_from_this<TimeNode> {
 public:
  TimeNode(TimeSourceHub& hub, Observer<int64_t> down, TimeKind kind, int64_t period)
      : hub_(&hub), down_(std::move(down)), kind_(kind), period_(period) {
    hub_->nodes.insert(this);
  }
  ~TimeNode() override { Dispose(); }

  void StartTimer(int64_t due) {
    Scheduler& s = hub_->engine->GetScheduler();
    deadline_ = Now() + std::max<int64_t>(0, due);
    Arm(s);
  }
  void StartEveryFrame() {
    // The entry holds a plain pointer: the node takes it out before it goes away, and
    // copying the callback each frame then allocates nothing.
    id_ = hub_->engine->GetScheduler().EveryFrame([this] { OnFrame(); });
  }

  void Dispose() override {
    if (disposed_) return;
    disposed_ = true;
    Detach();
    if (!firing_) ReleaseObserver();
  }
  bool IsDisposed() const override { return disposed_; }

  // Leaves the scheduler and the hub (disposal, or engine shutdown).
  void Detach() {
    if (!hub_) return;
    if (id_) hub_->engine->GetScheduler().Cancel(id_);
    id_ = 0;
    hub_->nodes.erase(this);
    hub_ = nullptr;
  }

 private:
  int64_t Now() const {
    Scheduler& s = hub_->engine->GetScheduler();
    return kind_ == TimeKind::Scaled ? s.ScaledNow() : s.UnscaledNow();
  }
  void Arm(Scheduler& s) {
    id_ = s.After(deadline_ - Now(), kind_, [this](bool canceled) { OnTimer(canceled); });
  }

  void OnTimer(bool canceled) {
    id_ = 0;
    if (canceled || disposed_ || !hub_) {
      Detach();
      return;
    }
    auto self = shared_from_this();  // the handler may drop the last handle
    Emit(count_++);
    if (disposed_ || !hub_) return;
    if (period_ < 0) {
      disposed_ = true;
      Detach();
      auto completed = std::move(down_.onCompleted);
      ReleaseObserver();
      if (completed) completed();
      return;
    }
    // From the previous deadline, so a late frame does not shift later ticks.
    deadline_ += period_;
    Arm(hub_->engine->GetScheduler());
  }

  void OnFrame() {
    auto self = shared_from_this();
    Emit(hub_->engine->time().frameCount);
  }

  void Emit(int64_t v) {
    firing_ = true;
    struct Reset {
      TimeNode& n;
      ~Reset() {
        n.firing_ = false;
        if (n.disposed_) n.ReleaseObserver();
      }
    } reset{*this};
    down_.onNext(v);
  }

  void ReleaseObserver() {
    auto o = std::move(down_);
    down_ = {};
  }

  TimeSourceHub* hub_;
  Observer<int64_t> down_;
  TimeKind kind_;
  int64_t period_;  // < 0: one value, then completion
  int64_t deadline_ = 0;
  int64_t count_ = 0;
  Scheduler::Id id_ = 0;
  bool disposed_ = false;
  bool firing_ = false;
};

TimeSourceHub::~TimeSourceHub() {
  auto live = nodes;
  for (TimeNode* n : live) n->Detach();
}

TimeSourceHub* CurrentHub() {
  Engine* e = Engine::Current();
  return e ? &e->Extension<TimeSourceHub>() : nullptr;
}

}  // namespace

int64_t SecondsToMicros(double seconds) {
  if (!(seconds > 0)) return 0;  // negative and NaN: at once
  if (seconds > 9e12) return INT64_MAX / 4;
  return std::llround(seconds * 1e6);
}

// Without a running engine nothing is scheduled and the subscription stays silent.
Observable<int64_t> MakeTimer(int64_t dueMicros, int64_t periodMicros, TimeKind kind) {
  return Observable<int64_t>::Create([=](Observer<int64_t> o) -> Subscription {
    TimeSourceHub* hub = CurrentHub();
    if (!hub) return {};
    auto node = std::make_shared<TimeNode>(*hub, std::move(o), kind, periodMicros);
    node->StartTimer(dueMicros);
    return Subscription(std::move(node));
  });
}

Observable<int64_t> MakeEveryUpdate() {
  return Observable<int64_t>::Create([](Observer<int64_t> o) -> Subscription {
    TimeSourceHub* hub = CurrentHub();
    if (!hub) return {};
    auto node = std::make_shared<TimeNode>(*hub, std::move(o), TimeKind::Scaled, 0);
    node->StartEveryFrame();
    return Subscription(std::move(node));
  });
}

}  // namespace engine::detail
