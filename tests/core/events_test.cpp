/*
 * Exercises the static event bus with named listeners that write to one shared call log, then
 * checks the values some event types derive. Ping clears the log, broadcasts and returns what was
 * called, so a test compares order and presence in one step. Because the bus outlives each test,
 * listeners unsubscribe themselves when destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/AudioEvents.h"
#include "core/events/BlockEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/events/GamePayloads.h"
#include "core/events/ScoreEvents.h"
#include "core/events/TutorialEvents.h"

using zolt::EventBroadcaster;
using zolt::EventDelegate;

namespace {

struct PingEvent : zolt::TesselEvent {
  int n = 0;
};
struct PongEvent : zolt::TesselEvent {};
struct ThrownOut : std::runtime_error {
  ThrownOut() : std::runtime_error("handler failed") {}
};

// A function-local static, shared by all listeners, so the order of calls across different owners
// can be compared.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A named listener; it leaves the bus when it goes.
struct Listener {
  explicit Listener(std::string n) : name(std::move(n)) {}
  // Removing a handler that isn't subscribed does nothing, so all four can be dropped without
  // tracking which were added. Otherwise the bus would keep a handler to a dead object.
  ~Listener() {
    EventBroadcaster::Unsubscribe(this, &Listener::OnPing);
    EventBroadcaster::Unsubscribe(this, &Listener::OnPingAlso);
    EventBroadcaster::Unsubscribe(this, &Listener::OnPong);
    EventBroadcaster::Unsubscribe(this, &Listener::OnBase);
  }
  void OnPing(const PingEvent&) {
    // Logged before the action runs, so a listener whose action throws still appears in the log.
    Calls().push_back(name);
    if (action) action();
  }
  void OnPingAlso(const PingEvent&) { Calls().push_back(name + "'"); }
  void OnPong(const PongEvent&) { Calls().push_back(name + ":pong"); }
  void OnBase(const zolt::TesselEvent&) { Calls().push_back(name + ":base"); }
  void Join() { EventBroadcaster::Subscribe(this, &Listener::OnPing); }
  void Leave() { EventBroadcaster::Unsubscribe(this, &Listener::OnPing); }

  std::string name;
  std::function<void()> action;
};

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  // Returns a copy, which a later Clear doesn't affect. If a handler throws, nothing is returned
  // and Calls has to be read directly.
  static std::vector<std::string> Ping() {
    Calls().clear();
    EventBroadcaster::Broadcast(PingEvent{});
    return Calls();
  }
  using V = std::vector<std::string>;
};

TEST_F(EventBusTest, OrderAndIdentityOfHandlers) {
  Listener a("a"), b("b");
  a.Join();
  b.Join();
  a.Join();  // ignored; a keeps its place
  // Identity is the pair of owner and function, so this is a new handler and goes to the end,
  // after b.
  EventBroadcaster::Subscribe(&a, &Listener::OnPingAlso);  // another function of the same owner
  EXPECT_EQ(Ping(), (V{"a", "b", "a'"}));
  // A handler made afresh from the same owner and function removes the first.
  EventBroadcaster::Unsubscribe(EventDelegate<PingEvent>(&a, &Listener::OnPing));
  EXPECT_EQ(Ping(), (V{"b", "a'"}));
  a.Leave();  // not subscribed: nothing happens
  b.Leave();
  EventBroadcaster::Unsubscribe(&a, &Listener::OnPingAlso);
  EXPECT_EQ(Ping(), V{});
  EXPECT_EQ(EventBroadcaster::HandlerCount(typeid(PingEvent)), 0u);
}

// The first round still calls b, which was removed before its turn, and leaves out late, which was
// added meanwhile. The second round shows both changes, and c gone as well.
TEST_F(EventBusTest, ChangesDuringABroadcastApplyToTheNextOne) {
  Listener a("a"), b("b"), c("c"), late("late");
  a.action = [&] {
    b.Leave();
    late.Join();
  };
  c.action = [&] { c.Leave(); };  // itself, from within its own call
  a.Join();
  b.Join();
  c.Join();
  EXPECT_EQ(Ping(), (V{"a", "b", "c"}));
  a.action = nullptr;
  EXPECT_EQ(Ping(), (V{"a", "late"}));
}

TEST_F(EventBusTest, AThrowingHandlerStopsTheRestAndLeavesTheListsAlone) {
  Listener a("a"), b("b"), c("c");
  b.action = [] { throw ThrownOut(); };
  a.Join();
  b.Join();
  c.Join();
  // The exception passes through Broadcast to the caller, so c isn't reached. All three stay
  // subscribed, as the next Ping shows.
  EXPECT_THROW(EventBroadcaster::Broadcast(PingEvent{}), ThrownOut);
  EXPECT_EQ(Calls(), (V{"a", "b"}));
  b.action = nullptr;
  EXPECT_EQ(Ping(), (V{"a", "b", "c"}));
}

TEST_F(EventBusTest, DispatchIsByExactClass) {
  Listener a("a");
  // Subscribed for the base class, this handler receives neither PingEvent nor PongEvent, although
  // both derive from it.
  EventBroadcaster::Subscribe(&a, &Listener::OnBase);
  EventBroadcaster::Subscribe(&a, &Listener::OnPong);
  EXPECT_EQ(Ping(), V{});
  EventBroadcaster::Broadcast(PongEvent{});
  EXPECT_EQ(Calls(), V{"a:pong"});
}

TEST(EventTypesTest, DerivedValuesAndFactories) {
  using T = zolt::GameStartEvent::StartType;
  for (auto [type, restart] : {std::pair{T::NEW, false}, {T::CONTINUE, false}, {T::RESTART_PAUSE, true},
                               {T::RESTART_GAMEOVER, true}})
    EXPECT_EQ(zolt::GameStartEvent(zolt::GameMode::Normal, 0, type, 1).IsRestart(), restart);

  auto sfx = zolt::PlayAudioEvent::SFX(nullptr, nullptr, 1.2f);
  EXPECT_EQ(sfx.key, "");
  EXPECT_FALSE(sfx.loop);
  EXPECT_EQ(sfx.mixerGroup, zolt::MixerGroup::SFX);
  EXPECT_FLOAT_EQ(sfx.pitch, 1.2f);
  auto bgm = zolt::PlayAudioEvent::BGM("bg", nullptr, nullptr);
  EXPECT_TRUE(bgm.loop);
  EXPECT_EQ(bgm.pitch, 1.0f);
  EXPECT_EQ(bgm.mixerGroup, zolt::MixerGroup::BGM);
  EXPECT_TRUE(zolt::PlayAudioEvent().allowDuplicate);

  zolt::GameCompletePayload payload;
  payload.score = 10;
  payload.clear = 100;
  auto over = zolt::GameOverEvent::Build(payload);
  payload.score = 99;
  // Build took a copy of the payload, so the later change to 99 doesn't reach the event.
  EXPECT_EQ(over.Payload.score, 10);
  EXPECT_TRUE(over.Payload.Clear());
  EXPECT_TRUE(over.Payload.Clearable());
  // A clear value of 100 counts as clearable, 1 does not.
  payload.clear = 1;
  EXPECT_FALSE(payload.Clearable());

  zolt::ScoreDetail d;
  // A single hit is not yet a combo; it starts at a counter of 2.
  d.comboCounter = 1;
  EXPECT_FALSE(zolt::GetScoreEvent(d).Detail.IsCombo());
  d.comboCounter = 2;
  EXPECT_TRUE(zolt::GetScoreEvent(d).Detail.IsCombo());
}

}  // namespace
