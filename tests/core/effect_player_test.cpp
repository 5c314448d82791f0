// The full-screen effect player: one effect at a time, queued ones wait hidden,
// an unqueued one pre-empts only a lone effect of lower priority.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/effects/BonusBubble.h"
#include "core/effects/InGameEffect.h"
#include "core/effects/InGameEffectPlayer.h"
#include "core/effects/LevelUpEffect.h"
#include "core/effects/LevelUpEffectPlayer.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace zolt;

namespace {

// Records what the player asks; Cancel finishes at once and destroys itself, as the
// score effects do.
struct ProbeEffect : InGameEffect {
  // In `log(&log)` the outer name is the member and the inner one the parameter, so the effect
  // keeps the address of the caller's vector, which has to outlive its calls.
  explicit ProbeEffect(std::vector<std::string>& log, std::string name) : log(&log), name(std::move(name)) {}
  void Play() override { log->push_back("play " + name); }
  // The entry is written before Complete, so anything the player starts in answer to the
  // completion is logged after it.
  void Cancel() override {
    log->push_back("cancel " + name);
    Complete();
    engine::Engine::Current()->Destroy(gameObject());
  }
  // Ends the effect from the test's side. It logs nothing, so the log holds just the calls that
  // came through Play and Cancel.
  void Finish() {
    Complete();
    engine::Engine::Current()->Destroy(gameObject());
  }
  std::vector<std::string>* log;
  std::string name;
};

// Member order matters: the backend is built first because the initialiser of player already
// creates an object in its engine.
struct PlayerRig {
  engine::HeadlessBackend backend{{"", 1, false}};
  InGameEffectPlayer* player = &backend.engine().CreateObject("Effects").AddComponent<InGameEffectPlayer>();
  std::vector<std::string> log;

  // Builds an effect object under the player and sets its priority before the test hands it over.
  // The engine holds the component, so the reference is good until a frame carries out its
  // destruction.
  ProbeEffect& Make(const std::string& name, int priority) {
    auto& go = backend.engine().CreateObject(name, &player->transform());
    auto& e = go.AddComponent<ProbeEffect>(log, name);
    e.Priority = priority;
    return e;
  }
};

TEST(InGameEffectPlayerTest, PriorityAndQueueRules) {
  struct Hand {
    int priority;
    bool queue;
  };
  // What becomes of the incoming effect: it starts on an idle player, replaces the playing one, is
  // kept hidden for later, or is destroyed while the others stay as they were.
  enum class Outcome { Plays, PreemptsHead, Waits, Dropped };
  struct Case {
    const char* what;
    std::vector<Hand> before;  // handed over first, in order
    Hand incoming;
    Outcome outcome;
  } cases[] = {
      {"nothing playing, unqueued", {}, {0, false}, Outcome::Plays},
      {"nothing playing, queued", {}, {100, true}, Outcome::Plays},
      {"combo over a wow", {{0, false}}, {22, false}, Outcome::PreemptsHead},
      {"higher combo over a combo", {{22, false}}, {23, false}, Outcome::PreemptsHead},
      {"wow of index 3 over a low combo", {{22, false}}, {30, false}, Outcome::PreemptsHead},
      {"equal priority", {{22, false}}, {22, false}, Outcome::Dropped},
      {"wow during a combo", {{22, false}}, {10, false}, Outcome::Dropped},
      {"combo during a wow of index 3", {{30, false}}, {22, false}, Outcome::Dropped},
      {"combo during a banner", {{111, true}}, {25, false}, Outcome::Dropped},
      {"combo during the level-up", {{100, true}}, {80, false}, Outcome::Dropped},
      {"high combo while something waits", {{0, false}, {100, true}}, {150, false}, Outcome::Dropped},
      {"banner during a combo", {{22, false}}, {111, true}, Outcome::Waits},
      {"low effect queued behind a high one", {{111, true}}, {0, true}, Outcome::Waits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rig for each case, so no effect or log entry carries over from the row before.
    PlayerRig rig;
    std::vector<ProbeEffect*> before;
    for (size_t i = 0; i < c.before.size(); ++i) {
      before.push_back(&rig.Make("b" + std::to_string(i), c.before[i].priority));
      // The first effect handed over starts whatever its queue flag says, since the player is
      // idle. With {0, false} and {100, true}, b0 plays and b1 waits, which is why even priority
      // 150 is then dropped.
      rig.player->PlayEffect(*before.back(), c.before[i].queue);
    }
    // Forgets "play b0", so the log compared below holds only what the incoming effect caused.
    rig.log.clear();
    ProbeEffect& incoming = rig.Make("new", c.incoming.priority);
    rig.player->PlayEffect(incoming, c.incoming.queue);
    switch (c.outcome) {
      case Outcome::Plays:
        EXPECT_EQ(rig.log, (std::vector<std::string>{"play new"}));
        EXPECT_EQ(rig.player->Current(), &incoming);
        break;
      case Outcome::PreemptsHead:
        EXPECT_EQ(rig.log, (std::vector<std::string>{"cancel b0", "play new"}));
        EXPECT_EQ(rig.player->Current(), &incoming);
        // QueueCount includes the playing effect. After 22 replaces 0 the count is 1, so the
        // cancelled effect must already have left the queue.
        EXPECT_EQ(rig.player->QueueCount(), 1u);
        break;
      case Outcome::Waits:
        EXPECT_TRUE(rig.log.empty());
        EXPECT_FALSE(incoming.gameObject().activeSelf());
        // One effect playing plus the new one waiting gives 2, and the empty log shows that the
        // playing one was not cancelled.
        EXPECT_EQ(rig.player->QueueCount(), c.before.size() + 1);
        break;
      case Outcome::Dropped:
        EXPECT_TRUE(rig.log.empty());
        // The object is only marked for destruction at this point. A Step before this check could
        // leave the reference dangling.
        EXPECT_TRUE(incoming.gameObject().IsPendingDestroy());
        EXPECT_EQ(rig.player->Current(), before.front());
        EXPECT_EQ(rig.player->QueueCount(), c.before.size());
        break;
    }
  }
}

// Priorities 111 and 100 both exceed the playing 22, yet neither interrupts it, because they were
// handed over as queued. They follow in the order of their PlayEffect calls.
TEST(InGameEffectPlayerTest, QueuedEffectsPlayInTurnAndShowWhenTheirTurnComes) {
  PlayerRig rig;
  ProbeEffect& combo = rig.Make("combo", 22);
  ProbeEffect& best = rig.Make("best", 111);
  ProbeEffect& level = rig.Make("level", 100);
  rig.player->PlayEffect(combo, false);
  rig.player->PlayEffect(best, true);
  rig.player->PlayEffect(level, true);
  rig.backend.Step();
  EXPECT_FALSE(level.gameObject().activeSelf());

  // The next effect starts inside this call, without a frame in between. No Step may be added
  // before the second Complete below, as combo is already marked for destruction and must still
  // exist then.
  combo.Finish();
  EXPECT_EQ(rig.player->Current(), &best);
  EXPECT_TRUE(best.gameObject().activeSelf());
  // A second completion of a finished effect does not skip the next one.
  combo.Complete();
  EXPECT_EQ(rig.player->Current(), &best);
  rig.backend.Step();

  best.Finish();
  EXPECT_EQ(rig.player->Current(), &level);
  EXPECT_TRUE(level.gameObject().activeSelf());
  // Nothing is left behind level, so its completion leaves the player without a current effect
  // instead of keeping a finished one.
  level.Finish();
  EXPECT_EQ(rig.player->Current(), nullptr);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"play combo", "play best", "play level"}));

  // Idle again: the next effect plays at once.
  ProbeEffect& wow = rig.Make("wow", 0);
  rig.player->PlayEffect(wow, false);
  EXPECT_EQ(rig.player->Current(), &wow);
}

TEST(InGameEffectPlayerTest, AWaitingEffectDestroyedFromOutsideIsSkipped) {
  PlayerRig rig;
  ProbeEffect& first = rig.Make("first", 0);
  ProbeEffect& gone = rig.Make("gone", 110);
  ProbeEffect& last = rig.Make("last", 111);
  rig.player->PlayEffect(first, false);
  rig.player->PlayEffect(gone, true);
  rig.player->PlayEffect(last, true);
  rig.backend.engine().Destroy(gone.gameObject());
  // Runs a frame so that the destruction has been carried out before first finishes. The player
  // then has to pass over an entry whose object is gone and go straight on to last.
  rig.backend.Step();
  first.Finish();
  EXPECT_EQ(rig.player->Current(), &last);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"play first", "play last"}));
}

TEST(LevelUpEffectTest, ShowsLevelAndMultiplierAppearsThenCompletesEvenWhenCancelled) {
  engine::HeadlessBackend backend{{"", 1, false}};
  auto& player = backend.engine().CreateObject("Effects").AddComponent<InGameEffectPlayer>();
  // Each call makes a separate effect from the template, parented to the player, so the second
  // half of the test doesn't reuse one that has already completed.
  auto make = [&] {
    auto& go = backend.engine().Instantiate(LevelUpEffect::Template({}), &player.transform());
    return go.GetComponent<LevelUpEffect>();
  };

  LevelUpEffect* effect = make();
  EXPECT_EQ(effect->Priority, 100);
  effect->Setup(7, 7);
  auto* text = effect->gameObject().GetComponentInChildren<engine::Text>();
  EXPECT_EQ(text->text(), "<size=150><sprite=11> 7</size>\n<size=96>x7 <sprite=10></size>");
  int appeared = 0, completed = 0;
  auto a = effect->OnAppear().Subscribe([&](engine::Unit) { ++appeared; });
  auto c = effect->OnComplete().Subscribe([&](engine::Unit) { ++completed; });
  // Although handed over as queued, it starts at once because nothing else is playing.
  player.PlayEffect(*effect, true);
  backend.Step(100);
  // At 100 ms the text is still below its resting height of 0 and the appearance has not been
  // announced. The next two steps bring the time to 350 ms, when it has arrived, is opaque and has
  // been announced once.
  EXPECT_EQ(appeared, 0);
  EXPECT_LT(text->transform().localPosition().y, 0);
  backend.Step(150);
  backend.Step(100);
  EXPECT_EQ(appeared, 1);
  EXPECT_NEAR(text->transform().localPosition().y, 0, 0.01f);
  EXPECT_NEAR(text->alpha(), 1, 0.01f);
  for (int i = 0; i < 80; ++i) backend.Step();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(player.Current(), nullptr);

  // A combo high enough to pre-empt it: the level-up still completes, so the level
  // bar resets and its completion notice goes out.
  LevelUpEffect* second = make();
  int secondDone = 0;
  auto d = second->OnComplete().Subscribe([&](engine::Unit) { ++secondDone; });
  player.PlayEffect(*second, true);
  // One frame lets the level-up get under way, so it is interrupted early, long before it would
  // complete by itself.
  backend.Step();
  auto& combo = backend.engine().CreateObject("combo", &player.transform());
  std::vector<std::string> log;
  auto& probe = combo.AddComponent<ProbeEffect>(log, "combo");
  // One above the level-up's own 100, the smallest integer priority that can replace it, since an
  // equal one would be dropped.
  probe.Priority = 101;
  player.PlayEffect(probe, false);
  // No frame has run since PlayEffect, so the completion has to come from the cancellation itself
  // and not from the animation reaching its end.
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(player.Current(), &probe);
}

TEST(LevelUpEffectPlayerTest, TheLevelBarsEffectWaitsItsTurnAndReportsAppearanceAndEndOnce) {
  PlayerRig rig;
  ProbeEffect& banner = rig.Make("banner", 111);
  rig.player->PlayEffect(banner, true);
  auto& levelUps = rig.player->gameObject().AddComponent<LevelUpEffectPlayer>(*rig.player, LevelUpEffect::Template({}));
  ILevelUpEffectPlayer& seam = levelUps;
  std::vector<std::string> events;
  seam.PlayLevelUpEffect(3, 3, [&] { events.push_back("appear"); }, [&] { events.push_back("done"); });
  // Thirty frames pass with the banner in front. The empty event list shows that the waiting
  // level-up's animation doesn't advance in the meantime.
  for (int i = 0; i < 30; ++i) rig.backend.Step();
  EXPECT_TRUE(events.empty());  // behind the banner
  // The current effect is the banner, a ProbeEffect, so the cast yields null until the banner
  // finishes.
  auto* level = dynamic_cast<LevelUpEffect*>(rig.player->Current());
  EXPECT_EQ(level, nullptr);
  banner.Finish();
  level = dynamic_cast<LevelUpEffect*>(rig.player->Current());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->gameObject().GetComponentInChildren<engine::Text>()->text(),
            "<size=150><sprite=11> 3</size>\n<size=96>x3 <sprite=10></size>");
  // Counted from the start of its own turn, 30 frames are enough for the appearance but not for
  // the end. The next 90 reach the end, and neither callback is repeated.
  for (int i = 0; i < 30; ++i) rig.backend.Step();
  EXPECT_EQ(events, std::vector<std::string>{"appear"});
  for (int i = 0; i < 90; ++i) rig.backend.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"appear", "done"}));
  EXPECT_EQ(rig.player->Current(), nullptr);
}

TEST(BonusBubbleTest, HiddenBelowTwoPopsUpWithTheValueAndChangesItAtThePeakWhenShowing) {
  engine::HeadlessBackend backend{{"", 1, false}};
  auto& go = backend.engine().CreateObject("Bubble");
  auto& text = go.AddChild("Text").AddComponent<engine::Text>();
  auto& image = go.AddComponent<engine::Image>();
  auto& bubble = go.AddComponent<BonusBubble>(text, image, nullptr);
  auto scale = [&] { return go.transform().localScale().x; };
  // Advances in 10 ms frames, so run(300) is 30 steps and the animation passes through its phases
  // instead of jumping over them.
  auto run = [&](int ms) {
    for (int t = 0; t < ms; t += 10) backend.Step(10);
  };
  EXPECT_EQ(scale(), 0.0f);

  bubble.FetchBonusValue(1);
  EXPECT_FALSE(bubble.Showing());
  EXPECT_EQ(scale(), 0.0f);

  bubble.FetchBonusValue(2);  // appears with its value at once
  EXPECT_TRUE(bubble.Showing());
  EXPECT_EQ(text.text(), "x2");
  // The scale grows from 0 to 1.4 at about 300 ms, then settles to 1 by 420 ms.
  run(300);
  EXPECT_NEAR(scale(), 1.4f, 0.02f);
  run(120);
  EXPECT_NEAR(scale(), 1.0f, 1e-3f);

  bubble.FetchBonusValue(3);  // already showing: the new value at the swell's peak
  // At 200 ms the old value still stands, and by 320 ms it has been replaced. The scale is still
  // 1.4 at 1320 ms and back to 1 at 1470 ms.
  run(200);
  EXPECT_EQ(text.text(), "x2");
  run(120);
  EXPECT_EQ(text.text(), "x3");
  run(1000);
  EXPECT_NEAR(scale(), 1.4f, 0.02f);  // held
  run(150);
  EXPECT_NEAR(scale(), 1.0f, 1e-3f);

  bubble.FetchBonusValue(1);
  // Showing turns false at once, while the scale needs time to shrink to 0. Code that waits for
  // the bubble to vanish can't rely on the flag alone.
  EXPECT_FALSE(bubble.Showing());
  run(450);
  EXPECT_NEAR(scale(), 0.0f, 1e-3f);
}

}  // namespace
