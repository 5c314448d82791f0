// The score, best-score and level displays above the board, on a bare canvas with
// the game's level controller and score, and the score to beat they mark.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/events/ScoreEvents.h"
#include "core/records/HighScoreManager.h"
#include "core/records/InGameConfig.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/HighScoreUI.h"
#include "core/scene/ILevelUpEffectPlayer.h"
#include "core/scene/InGameGaugeIndicator.h"
#include "core/scene/InGameLevelUI.h"
#include "core/scene/ScoreUI.h"
#include "core/scoring/HighScoreTargeter.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/save/nrbf/SaveDict.h"
#include "records_support.h"

namespace {

// levelUpEffect is the one setting a test can change; the wow setter drops its argument and the
// other answers are constants.
struct TestConfig : zolt::InGameConfig {
  bool levelUpEffect = true;
  bool WowEffectOn() const override { return true; }
  void SetWowEffectOn(bool) override {}
  bool LevelUpEffectOn() const override { return levelUpEffect; }
  void SetLevelUpEffectOn(bool on) override { levelUpEffect = on; }
  bool DailyChallengeUnlocked() const override { return false; }
  bool FooterPanelUnlocked() const override { return false; }
  bool DailyPlantUnlocked() const override { return false; }
  bool AdsRemoved() const override { return false; }
  bool AdsEnabled() const override { return false; }
  void Initialize() override {}
  void UnlockDailyChallenge() override {}
  void UnlockFooterPanel() override {}
  void UnlockDailyPlant() override {}
};

struct FixedTarget : zolt::IScoreTargeter {
  int target = kNoTarget;
  engine::Event<int> updated;
  int TargetScore() const override { return target; }
  engine::Event<int>& OnTargetScoreUpdated() override { return updated; }
  // The value is stored before the event goes out, so a listener that reads TargetScore() back
  // during the call gets the new target.
  void Set(int t) {
    target = t;
    updated.Invoke(t);
  }
};

// Keeps the callbacks of the level-up effect for the test to run.
struct HeldEffect : zolt::ILevelUpEffectPlayer {
  // Nothing runs by itself here: the sequence stays open until the test calls onAppear and
  // onComplete. A second call would replace the held callbacks, while played keeps a (level,
  // bonus) pair for each call.
  void PlayLevelUpEffect(int level, int bonus, std::function<void()> appear, std::function<void()> complete) override {
    played.push_back({level, bonus});
    onAppear = std::move(appear);
    onComplete = std::move(complete);
  }
  std::vector<std::pair<int, int>> played;
  std::function<void()> onAppear, onComplete;
};

// SetUp builds the scene and hands the score its bests but leaves the displays uninitialized. Each
// test first arranges saved bests, settings or a registered effect, and then calls
// InitializeWithHighScore or InitializeWithTarget itself.
class HudDisplays : public ::testing::Test {
 protected:
  void SetUp() override {
    zolt::EventBroadcaster::Subscribe(this, &HudDisplays::OnStart);
    zolt::EventBroadcaster::Subscribe(this, &HudDisplays::OnDone);
    highScores.Initialize();
    // env, score and displays are filled in by this callback, so they stay null until the scene
    // has been loaded. SetUp can use score only after that.
    run.backend().engine().RegisterScene("Hud", [this](engine::Scene& scene) {
      engine::GameObject& root = scene.CreateObject("Game");
      env = &root.AddComponent<zolt::GameEnvironment>();
      score = &root.AddChild("Score").AddComponent<zolt::ScoreController>();
      engine::GameObject& canvas = root.AddChild("Canvas");
      canvas.AddComponent<engine::Canvas>();
      zolt::GameHudDisplays::Options o;
      o.inGameConfig = &config;
      displays = &zolt::GameHudDisplays::Build(canvas, o);
    });
    run.backend().engine().LoadScene("Hud");
    run.backend().Step();
    score->Initialize(&highScores, level);
  }
  // The bus is static and holds this fixture by its raw pointer, and gtest makes a new fixture for
  // each test. A handler left behind would be called on a destroyed object.
  void TearDown() override {
    zolt::EventBroadcaster::Unsubscribe(this, &HudDisplays::OnStart);
    zolt::EventBroadcaster::Unsubscribe(this, &HudDisplays::OnDone);
  }
  void OnStart(const zolt::LevelUpEffectStart& e) { events.push_back("start " + std::to_string(e.level)); }
  void OnDone(const zolt::LevelUpEffectDone& e) { events.push_back("done " + std::to_string(e.level)); }

  // Turns seconds into frames at 60 a second, rounded to the nearest: 0.25 gives 15 frames and
  // 0.45 gives 27.
  void Seconds(double s) { run.backend().RunFrames(static_cast<int>(s * 60 + 0.5)); }
  const zolt::GameHudDisplays::Parts& parts() const { return displays->parts(); }
  // Depth-first search below the given object, which is not itself tested. A child is compared
  // before its own descendants, and the first match in that order wins, so a repeated name yields
  // the earliest one.
  static engine::GameObject* Named(engine::GameObject& under, const std::string& name) {
    for (auto& child : under.children()) {
      if (child->name() == name) return child.get();
      if (engine::GameObject* go = Named(*child, name)) return go;
    }
    return nullptr;
  }
  // A missing object gives a text such as "(none: BestLabel)", so the comparison fails with the
  // name in its message instead of following a null pointer. An object that is found must carry a
  // Text.
  std::string Text(const char* name) const {
    engine::GameObject* go = Named(displays->gameObject(), name);
    return go ? go->GetComponent<engine::Text>()->text() : "(none: " + std::string(name) + ")";
  }
  float BubbleScale() const { return Named(parts().level->gameObject(), "BonusBubble")->transform().localScale().x; }
  zolt::InGameGaugeIndicator& Marker() const {
    return *parts().level->gameObject().FindChild("Marker")->GetComponent<zolt::InGameGaugeIndicator>();
  }
  // The overall best at 500 and today's at its default, armed as a game's start does.
  void BestsOf500And100() {
    Korvi::Save::SaveDict d;
    // Only the overall best is put in the save. The 100 for today comes from the manager's own
    // default.
    d.Append("global", 500);
    highScores.Load(&d);
    highScores.CheckHighScore(0);
  }

  recordstest::Run run;
  zolt::HighScoreManager highScores;
  zolt::InGameLevelController level;
  TestConfig config;
  // The scene's objects own these three components; the fixture only borrows them.
  zolt::GameEnvironment* env = nullptr;
  zolt::ScoreController* score = nullptr;
  zolt::GameHudDisplays* displays = nullptr;
  std::vector<std::string> events;
};

TEST_F(HudDisplays, TheScoreCountsUpAndAHiddenLabelFollowsNothing) {
  displays->InitializeWithHighScore(*score, level, &highScores);
  score->SetCurrentScore(100);
  // Half of the half-second count, so the number must lie strictly between 0 and 100.
  Seconds(0.25);
  const int midway = parts().score->Shown();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 100);
  // A second change within the half second continues from the number shown.
  score->SetCurrentScore(300);
  // One frame after the new target the number may have moved only a little. The bound of 150
  // catches a jump towards 300, and the lower bound catches a restart from 0.
  run.backend().Step();
  EXPECT_GE(parts().score->Shown(), midway);
  EXPECT_LT(parts().score->Shown(), 150);
  Seconds(0.5);
  EXPECT_EQ(Text("ScoreLabel"), "300");

  parts().score->Hide();
  score->SetCurrentScore(400);
  Seconds(1);
  // A full second would be enough for the whole count, so the unchanged 300 shows that the change
  // to 400 was not taken up.
  EXPECT_EQ(parts().score->Shown(), 300);
  parts().score->Show();
  score->SetCurrentScore(500);
  Seconds(0.1);
  // The count sets out from the 300 last shown, not from the 400 that was set while the label was
  // hidden.
  EXPECT_GT(parts().score->Shown(), 300);
  EXPECT_LT(parts().score->Shown(), 500);
  Seconds(0.5);
  EXPECT_EQ(Text("ScoreLabel"), "500");
}

TEST_F(HudDisplays, TheScoreToBeatMovesFromTodaysBestToTheOverallBestToNone) {
  BestsOf500And100();
  displays->InitializeWithHighScore(*score, level, &highScores);
  zolt::HighScoreTargeter& targeter = *displays->Targeter();
  std::vector<int> targets;
  // Subscribed after the displays are initialized, so the first target of 100 is not in the list
  // and the first entry is 500.
  auto seen = targeter.OnTargetScoreUpdated().Subscribe([&](int t) { targets.push_back(t); });
  EXPECT_EQ(targeter.TargetScore(), 100);
  EXPECT_EQ(Text("BestLabel"), "100");

  score->SetCurrentScore(150);  // today's best passed
  EXPECT_EQ(Text("BestLabel"), "500");
  score->SetCurrentScore(600);  // the overall best passed
  EXPECT_EQ(targets, (std::vector<int>{500, -1}));
  // Past the overall best the running score is the best.
  EXPECT_EQ(Text("BestLabel"), "600");
  score->SetCurrentScore(720);
  EXPECT_EQ(Text("BestLabel"), "720");

  // A restart starts again from today's best as the manager holds it.
  env->Reset();
  // The 720 reached in the run does not count as today's best here, so the target returns to 100.
  EXPECT_EQ(targets.back(), 100);
  EXPECT_EQ(Text("BestLabel"), "100");
  score->SetCurrentScore(50);
  EXPECT_EQ(Text("BestLabel"), "100");
}

TEST_F(HudDisplays, AContinuedGameAlreadyPastTheOverallBestShowsTheRunningScore) {
  BestsOf500And100();
  // Set before the displays exist for this score, so no passing of a best is signalled to them.
  // They have to work out from the current score alone that both bests lie behind.
  score->SetCurrentScore(800);  // the loaded score
  displays->InitializeWithHighScore(*score, level, &highScores);
  EXPECT_EQ(Text("BestLabel"), "800");
  score->SetCurrentScore(900);
  EXPECT_EQ(Text("BestLabel"), "900");
}

TEST_F(HudDisplays, PassingBothBestsAtOnceLeavesTheJustPassedBestAsTargetAndHidesTheMarker) {
  highScores.CheckHighScore(0);  // both bests at 100
  displays->InitializeWithHighScore(*score, level, &highScores);
  std::vector<int> targets;
  auto seen = displays->Targeter()->OnTargetScoreUpdated().Subscribe([&](int t) { targets.push_back(t); });
  // Level 1 takes 100, so 150 leads to level 2 with 50 left. The target of 100 then lies behind
  // the player, at the very start of level 2.
  level.GainExperience(150);  // the experience is the score
  score->SetCurrentScore(150);
  // The overall best is signalled first, today's second.
  EXPECT_EQ(targets, (std::vector<int>{-1, 100}));
  // The last target signalled is 100, yet the label must follow the higher running score.
  EXPECT_EQ(Text("BestLabel"), "150");
  Seconds(1);
  EXPECT_FALSE(Marker().Shown());
}

TEST_F(HudDisplays, TheMarkerShowsWhereTheTargetLiesWithinTheCurrentLevel) {
  FixedTarget target;
  displays->InitializeWithTarget(*score, level, target);
  struct Row {
    int level, experience, target;
    bool shown;
    float at;
  };
  // Level 1 spans 100 points, so a target of 60 sits at 0.6 and one of 100 exactly at the end,
  // still shown. A target already reached (60 at 60), one beyond the level (150) and no target
  // (-1) hide the marker. In level 2 a target of 100 belongs to the level before.
  const Row rows[] = {
      {1, 10, 60, true, 0.6f},  {1, 60, 60, false, 0},  {1, 10, 150, false, 0}, {1, 0, 100, true, 1.0f},
      {1, 10, -1, false, 0},    {2, 20, 220, true, 0.5f}, {2, 20, 100, false, 0},
  };
  for (const Row& r : rows) {
    level.Level = r.level;
    level.Experience = r.experience;
    // Level and experience must be in place before this event. No frame runs before the checks, so
    // the marker has to be updated within the call.
    target.Set(r.target);
    EXPECT_EQ(Marker().Shown(), r.shown) << r.level << "/" << r.experience << "/" << r.target;
    // The position of a hidden marker is not checked; the 0 in those rows is only filler.
    if (r.shown) {
      EXPECT_FLOAT_EQ(Marker().Position(), r.at);
    }
  }
}

TEST_F(HudDisplays, ALevelUpFillsTheBarThenPlaysTheEffectWithItsBusEvents) {
  displays->InitializeWithHighScore(*score, level, &highScores);
  EXPECT_EQ(Text("LevelText"), "LV1");
  EXPECT_EQ(Text("BonusText"), "");  // no multiplier below x2
  level.GainExperience(130);  // level 2 with 30 left
  // The label changes at once, while the bar and the effect are still to come.
  EXPECT_EQ(Text("LevelText"), "LV2");
  EXPECT_TRUE(parts().level->PlayingLevelUpSequence());
  Seconds(0.45);  // the bar is still filling
  EXPECT_TRUE(events.empty());
  Seconds(0.4);   // filled, and the effect is on screen
  EXPECT_EQ(events, std::vector<std::string>{"start 2"});
  Seconds(1.2);   // held and gone
  EXPECT_EQ(events, (std::vector<std::string>{"start 2", "done 2"}));
  EXPECT_FALSE(parts().level->PlayingLevelUpSequence());
  EXPECT_EQ(Text("BonusText"), "x2");
}

TEST_F(HudDisplays, TheBarsBubbleShowsTheMultiplierFromX2AndChangesItAtThePeakOfItsPop) {
  displays->InitializeWithHighScore(*score, level, &highScores);
  EXPECT_EQ(BubbleScale(), 0.0f);
  // Each level-up adds two entries, start and done, so 2 means the first is over and 4 the second.
  // The limit of 600 frames ends the loop if an event never comes, and the checks that follow then
  // fail.
  auto untilDone = [&](size_t n) {
    for (int i = 0; i < 600 && events.size() < n; ++i) run.backend().Step();
  };
  level.GainExperience(130);  // level 2: the bubble pops in with its value
  untilDone(2);
  EXPECT_EQ(Text("BonusText"), "x2");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(BubbleScale(), 1.0f);

  // The 30 left over from the first gain stay on top, so a full requirement is enough to pass
  // level 2.
  level.GainExperience(level.GetCurrentExpRequirement());  // level 3
  untilDone(4);
  Seconds(0.15);  // growing, still with the old value
  EXPECT_GT(BubbleScale(), 1.0f);
  EXPECT_EQ(Text("BonusText"), "x2");
  Seconds(0.3);
  EXPECT_EQ(Text("BonusText"), "x3");
  Seconds(1.2);
  EXPECT_FLOAT_EQ(BubbleScale(), 1.0f);

  level.OnEnvironmentReset();  // a new game at level 1 shrinks it away
  Seconds(0.5);
  EXPECT_EQ(BubbleScale(), 0.0f);
}

TEST_F(HudDisplays, WithTheEffectOffTheBarRestartsWithoutBusEvents) {
  config.levelUpEffect = false;
  displays->InitializeWithHighScore(*score, level, &highScores);
  // Exactly the requirement of level 1: reaching it is enough, with nothing left over.
  level.GainExperience(100);
  // Longer than the roughly two seconds the sequence takes with the effect on, so a late bus event
  // would still be caught.
  Seconds(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(parts().level->PlayingLevelUpSequence());
  EXPECT_EQ(Text("LevelText"), "LV2");
}

TEST_F(HudDisplays, ARegisteredLevelUpEffectReplacesThePlainOneAndCompletesOnce) {
  HeldEffect effect;
  // Registered before the displays are initialized, so that it is there when they look for a
  // player.
  env->Register<zolt::ILevelUpEffectPlayer>(effect);
  displays->InitializeWithHighScore(*score, level, &highScores);
  level.GainExperience(100);
  Seconds(1);
  // An assertion that stops the test, because the callbacks called below are empty if the effect
  // was never played, and calling an empty std::function throws.
  ASSERT_EQ(effect.played, (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_TRUE(events.empty());
  effect.onAppear();
  effect.onComplete();
  // The repeated completion must not add a second "done 2".
  effect.onComplete();
  EXPECT_EQ(events, (std::vector<std::string>{"start 2", "done 2"}));
}

}  // namespace
