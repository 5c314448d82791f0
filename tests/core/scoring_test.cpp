/*
 * Plays placements through a real ScoreController, level controller and ComboCounter, and checks
 * the points, counters, bonus residue, saves and record flags that result. A placement pushed into
 * the fixture's subject is scored, its points go to the level controller as experience, and a
 * GetScoreEvent then goes out on the bus, where the Recorder picks it up. The expected sums follow
 * one pattern: (blocks + line points) times the combo, times the level factor, plus the bonus
 * percentage. Any change to the order or rounding of these steps shows up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/placing/PlacingPayload.h"
#include "core/records/HighScoreManager.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/IScoreBonusProvider.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Engine.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"
#include "framework/save/nrbf/SaveDict.h"

using zolt::ComboCounter;
using zolt::GetScoreEvent;
using zolt::InGameLevelController;
using zolt::PlacingPayload;
using zolt::ScoreController;
using zolt::ScoreDetail;
using zolt::ScoreType;

namespace {

// Both centres are fixed and differ from each other, so a test can tell whether they reach the
// ScoreDetail unswapped.
PlacingPayload Placement(int shapeSize, int lines, int cleared = 0, int color = 0) {
  PlacingPayload p;
  p.shapeSize = shapeSize;
  p.numClusterFilled = lines;
  p.numBlockCleared = cleared;
  p.colorIdx = color;
  p.blockCenter = {0.25f, 0.75f};
  p.boardCenter = {0.5f, 0.5f};
  return p;
}

class FixedBonus : public zolt::IScoreBonusProvider {
 public:
  explicit FixedBonus(int percent) : percent_(percent) {}
  std::string Id() const override { return "fixed"; }
  int32_t GetScoreBonusPercent() const override { return percent_; }

 private:
  int percent_;
};

// What the bus and the level controller said, in the order they said it.
struct Recorder {
  // The bus is shared by the whole process, so a Recorder hears scores from every active
  // controller in a test, not just the fixture's. The destructor must unsubscribe, or the next
  // test would call into a dead object.
  Recorder() { zolt::EventBroadcaster::Subscribe(this, &Recorder::OnScore); }
  ~Recorder() { zolt::EventBroadcaster::Unsubscribe(this, &Recorder::OnScore); }
  void OnScore(const GetScoreEvent& e) {
    details.push_back(e.Detail);
    log.push_back("score " + std::to_string(e.Detail.scoreSum));
  }
  std::vector<ScoreDetail> details;
  std::vector<std::string> log;
};

// Score controller, combo counter and environment sit on one game object, so disabling or
// resetting that object affects them together. There is no high score manager here (nullptr); the
// one test that needs it builds its own controller.
class ScoringTest : public ::testing::Test {
 protected:
  ScoringTest() {
    auto& go = engine_.CreateObject("game");
    env_ = &go.AddComponent<zolt::GameEnvironment>();
    env_->GameSerial = "normal0";
    score_ = &go.AddComponent<ScoreController>();
    combo_ = &go.AddComponent<ComboCounter>();
    score_->Initialize(placings_, nullptr, level_);
    // Writes into the Recorder's log, so that level-ups and scores end up in one sequence and
    // their order can be compared.
    levelUp_ = level_.LevelUp.Subscribe([this](int l, int e) {
      recorder_.log.push_back("levelup " + std::to_string(l) + " " + std::to_string(e));
    });
  }
  void Place(int size, int lines, int cleared = 0) { placings_.OnNext(Placement(size, lines, cleared)); }
  int Score() const { return score_->CurrentScore().Value(); }

  // Declared first and therefore destroyed last, because the raw component pointers below refer to
  // objects created through it.
  engine::Engine engine_{{"", 1, false}};
  engine::Subject<PlacingPayload> placings_;
  zolt::GameEnvironment* env_;
  ScoreController* score_;
  ComboCounter* combo_;
  InGameLevelController level_;
  Recorder recorder_;
  engine::Subscription levelUp_;
};

TEST_F(ScoringTest, SingleThenComboChainThenBreak) {
  Place(3, 1, 10);
  Place(3, 1, 10);
  Place(3, 1, 10);
  Place(4, 0);
  Place(3, 1, 10);
  ASSERT_EQ(recorder_.details.size(), 5u);
  struct Want {
    int sum, def, line, combo;
    ScoreType type;
  };
  // Third row: 3 blocks and one line at combo 3 give 3 * 3 = 9 and 10 * 3 = 30, together 39. The
  // fourth placement clears no line, which ends the chain, so the fifth pays 13 like the first.
  const Want want[] = {{13, 3, 10, 1, ScoreType::Single},
                       {26, 6, 20, 2, ScoreType::Combo},
                       {39, 9, 30, 3, ScoreType::Combo},
                       {4, 4, 0, 1, ScoreType::None},
                       {13, 3, 10, 1, ScoreType::Single}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const ScoreDetail& d = recorder_.details[i];
    EXPECT_EQ(d.scoreSum, want[i].sum);
    EXPECT_EQ(d.defaultScore, want[i].def);
    EXPECT_EQ(d.comboScore, want[i].line);
    EXPECT_EQ(d.comboCounter, want[i].combo);
    EXPECT_EQ(d.scoreType, want[i].type);
  }
  EXPECT_EQ(Score(), 95);
  EXPECT_EQ(score_->DefaultScore(), 95);
  EXPECT_EQ(score_->BlockCleared(), 40);
  // The index is the number of lines filled by one placement: one placement filled none, four
  // filled exactly one.
  EXPECT_EQ(score_->ComboCounter()[0], 1);
  EXPECT_EQ(score_->ComboCounter()[1], 4);
  // Each combo length is counted as the chain passes through it, so a chain of three adds one to
  // both 2 and 3.
  EXPECT_EQ(combo_->Data.GetCombo(2), 1);
  EXPECT_EQ(combo_->Data.GetCombo(3), 1);
  EXPECT_EQ(combo_->Data.GetMulti(1), 4);
  EXPECT_EQ(recorder_.details[0].blockCenter, (engine::Vec2{0.25f, 0.75f}));
  EXPECT_EQ(recorder_.details[0].boardCenter, (engine::Vec2{0.5f, 0.5f}));
}

TEST_F(ScoringTest, MultiLineWithLevelFactorAndBonusResidue) {
  // Level 3, no chain, 4 blocks filling two lines, 8 % bonus, residue 0.3.
  level_.ForceSetLevel(3);
  // Two providers with the same Id are both kept, and their percentages add up to 8.
  score_->AddScoreBonusProvider(std::make_shared<FixedBonus>(5));
  score_->AddScoreBonusProvider(std::make_shared<FixedBonus>(3));
  Korvi::Save::SaveDict saved{{"score", int32_t{0}}, {"bonus_residue", 0.3f}};
  score_->Load(&saved);
  // Raw points are (4 + 30) * 3 = 102. The bonus is 8.16, plus the loaded 0.3 makes 8.46: 8 points
  // are paid at once and 0.46 stays as residue.
  Place(4, 2);
  const ScoreDetail& d = recorder_.details.at(0);
  EXPECT_EQ(d.scoreType, ScoreType::Multiple);
  EXPECT_EQ(d.defaultScore, 4);
  EXPECT_EQ(d.comboScore, 30);
  EXPECT_EQ(d.scoreSum, 110);
  // The default score takes the level factor out again by integer division: 110 / 3 = 36. It
  // therefore includes the bonus points.
  EXPECT_EQ(score_->DefaultScore(), 36);
  EXPECT_EQ(level_.Experience, 110);
  EXPECT_NEAR(score_->BonusResidue(), 0.46f, 1e-5);
}

TEST_F(ScoringTest, FactorStopsAtTenAndComboRunsOn) {
  // Level 12 would give a factor of 12 if it were not capped at 10.
  level_.ForceSetLevel(12);
  Place(2, 1);  // combo 1
  Place(2, 1);  // combo 2
  Place(5, 3);  // combo 3: 15 + 180 = 195, times 10
  EXPECT_EQ(recorder_.details.at(2).scoreSum, 1950);
  EXPECT_EQ(recorder_.details.at(2).comboCounter, 3);
  EXPECT_EQ(combo_->Data.GetMulti(3), 1);
}

TEST_F(ScoringTest, BonusFractionCarriesOverUntilAWholePoint) {
  score_->AddScoreBonusProvider(std::make_shared<FixedBonus>(1));
  ScoreController& s = *score_;
  // Four raw 30s pay 30, 30, 30, 31.
  EXPECT_EQ(s.ApplyBonusScore(30), 30);
  // Each call adds 0.3 to the residue: 0.3, 0.6, 0.9, then 1.2, of which one point is paid and 0.2
  // remains.
  EXPECT_EQ(s.ApplyBonusScore(30), 30);
  EXPECT_EQ(s.ApplyBonusScore(30), 30);
  EXPECT_EQ(s.ApplyBonusScore(30), 31);
  EXPECT_NEAR(s.BonusResidue(), 0.2f, 1e-5);
  // Through placements: four 20-block shapes clearing nothing at level 1 pay 20 each
  // plus 0.2 of bonus; in single precision four of them stay just below a point.
  for (int i = 0; i < 5; ++i) Place(20, 0);
  // The loop starts from the 0.2 left above. After four placements the residue should be 1.0 but
  // lies slightly below it, so the whole point comes with the fifth.
  EXPECT_EQ(recorder_.details.at(3).scoreSum, 20);
  EXPECT_EQ(recorder_.details.at(4).scoreSum, 21);
  // The residue survives a restart of the game.
  s.OnEnvironmentReset();
  EXPECT_NEAR(s.BonusResidue(), 0.2f, 1e-5);
  EXPECT_EQ(Score(), 0);
}

TEST_F(ScoringTest, LevelUpIsSignalledBeforeThePlacementsScoreAndUsesTheOldFactor) {
  // Starting 5 short of the 100 needed makes the very first placement level up: 95 + 12 = 107
  // leaves 7.
  Korvi::Save::SaveDict at95{{"level", int32_t{1}}, {"exp", int32_t{95}}};
  level_.Load(&at95);
  Place(2, 1);  // 12 points: 107 >= 100
  Place(1, 0);  // now factor 2
  ASSERT_EQ(recorder_.log.size(), 3u);
  EXPECT_EQ(recorder_.log[0], "levelup 2 7");
  EXPECT_EQ(recorder_.log[1], "score 12");
  EXPECT_EQ(recorder_.log[2], "score 2");
  EXPECT_EQ(score_->DefaultScore(), 13);  // 12 / 1, then 2 / 2
}

TEST_F(ScoringTest, AHugePlacementDoesNotOverrunTheLineCounters) {
  // The score controller files both 20 and 7 lines under its last index, 6, while ComboCounter
  // leaves such counts out. The points themselves have no such limit: 5 * 20 * 21 = 2100.
  Place(9, 20, 100);
  Place(9, 7, 60);
  EXPECT_EQ(score_->ComboCounter()[6], 2);
  EXPECT_EQ(combo_->Data.GetMulti(6), 0);   // 7 and 20 lines are not counted there
  EXPECT_EQ(recorder_.details.at(0).comboScore, 5 * 20 * 21);
}

TEST_F(ScoringTest, CombosOfTenOrMoreScoreButAreNotCounted) {
  // Without the lock the level would rise during the chain: the first four placements pay 11 + 22
  // + 33 + 44 = 110, past the 100 needed.
  level_.IsLocked = true;  // keeps the factor at 1
  for (int i = 0; i < 10; ++i) Place(1, 1);
  EXPECT_EQ(recorder_.details.back().comboCounter, 10);
  EXPECT_EQ(recorder_.details.back().scoreSum, 10 + 100);
  int counted = 0;
  // Lengths 2 to 9 were each reached once, which makes 8. The tenth placement still paid 1 * 10 +
  // 10 * 10 = 110.
  for (int k = 2; k <= 9; ++k) counted += combo_->Data.GetCombo(k);
  EXPECT_EQ(counted, 8);
}

TEST_F(ScoringTest, SaveLoadAndContinuedGameStartsANewRun) {
  score_->AddScoreBonusProvider(std::make_shared<FixedBonus>(1));
  Place(3, 1, 10);
  Place(3, 1, 10);
  const Korvi::Save::SaveDict data = score_->GetSaveData();
  const Korvi::Save::SaveDict comboData = combo_->GetSaveData();
  EXPECT_EQ(combo_->Key(), "combo_counter_normal0");
  const auto* record = comboData.Get<Korvi::Save::SaveRecord>("counter");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->className, "ComboCounter+CountingData");

  auto& go = engine_.CreateObject("continued");
  auto& again = go.AddComponent<ScoreController>();
  auto& againCombo = go.AddComponent<ComboCounter>();
  InGameLevelController level;
  // This overload takes no placement stream, so the new controller scores only when called
  // directly. It also gets a level controller of its own, leaving the fixture's untouched.
  again.Initialize(nullptr, level);
  again.Load(&data);
  againCombo.Load(&comboData);
  EXPECT_EQ(again.CurrentScore().Value(), Score());
  EXPECT_EQ(again.DefaultScore(), score_->DefaultScore());
  EXPECT_EQ(again.BlockCleared(), 20);
  EXPECT_FLOAT_EQ(again.BonusResidue(), score_->BonusResidue());
  EXPECT_EQ(againCombo.Data.GetCombo(2), 1);
  go.SetActive(false);  // only the fresh calculator answers below
  recorder_.details.clear();
  again.GetScoreOnShapePlacingDone(Placement(3, 1));
  // The saved game ended on a combo of 2. Continuing it would give Combo here; Single shows that
  // the chain is not part of the save.
  EXPECT_EQ(recorder_.details.at(0).scoreType, ScoreType::Single);

  // An older save without the optional entries keeps the rest.
  Korvi::Save::SaveDict old{{"score", int32_t{500}}};
  // Unlike the level controller, which refuses a save without exp, the score controller accepts
  // one that holds nothing but the score.
  again.Load(&old);
  EXPECT_EQ(again.CurrentScore().Value(), 500);
}

TEST_F(ScoringTest, RestartClearsTheGameButNotTheResidue) {
  score_->AddScoreBonusProvider(std::make_shared<FixedBonus>(3));
  // 13 points at 3 % leave 0.39, less than a whole point, so there is a residue to compare after
  // the restart.
  Place(3, 1, 10);
  ASSERT_GT(score_->BonusResidue(), 0);
  const float residue = score_->BonusResidue();
  // Reset is called on the environment alone; score and combo counter are cleared through it
  // without being called by the test.
  env_->Reset();
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(score_->DefaultScore(), 0);
  EXPECT_EQ(score_->BlockCleared(), 0);
  EXPECT_EQ(score_->ComboCounter()[1], 0);
  EXPECT_EQ(combo_->Data.GetMulti(1), 0);
  EXPECT_FLOAT_EQ(score_->BonusResidue(), residue);
  // With this flag down, the first line cleared after a restart starts a new chain.
  EXPECT_FALSE(score_->Calculator().PrevCleared());
  score_->ForceResetScore();
  EXPECT_EQ(level_.Level, 1);
}

TEST_F(ScoringTest, HighScoreFlagsComeFromTheManager) {
  zolt::HighScoreManager bests;  // 100 and 100, flags set as after start-up
  InGameLevelController level;
  auto& go = engine_.CreateObject("with-bests");
  auto& s = go.AddComponent<ScoreController>();
  s.Initialize(&bests, level);
  std::vector<std::string> order;
  auto g = bests.OnGlobalHighScoreBroken.Subscribe([&] { order.push_back("global"); });
  auto d = bests.OnDailyHighScoreBroken.Subscribe([&] { order.push_back("daily"); });
  // The flags start out set, so this first score below both records is needed before passing them
  // can count as news.
  s.GetScoreOnShapePlacingDone(Placement(50, 0));  // 50: clears the flags
  s.GetScoreOnShapePlacingDone(Placement(60, 0));  // 110: both passed at once
  s.GetScoreOnShapePlacingDone(Placement(10, 0));  // 120: nothing new
  ASSERT_EQ(recorder_.details.size(), 3u);
  EXPECT_FALSE(recorder_.details[0].globalHighScoreUpdated);
  EXPECT_TRUE(recorder_.details[1].globalHighScoreUpdated);
  EXPECT_TRUE(recorder_.details[1].dailyHighScoreUpdated);
  EXPECT_FALSE(recorder_.details[2].globalHighScoreUpdated);
  EXPECT_FALSE(recorder_.details[2].dailyHighScoreUpdated);
  // Both records fall with the same placement, and the global one is announced first. The later,
  // higher score adds no further entries.
  EXPECT_EQ(order, (std::vector<std::string>{"global", "daily"}));
}

TEST_F(ScoringTest, DisabledComboCounterHearsNothing) {
  // Nothing in the fixture connects the counter to the placements; being on an active object is
  // what lets it count. Once the object is inactive the placement leaves no trace in it.
  combo_->gameObject().SetActive(false);
  Place(3, 1);
  EXPECT_EQ(combo_->Data.GetMulti(1), 0);
}

// Line points grow as 5 * n * (n + 1): 3 lines give 5 * 3 * 4 = 60, twice what three single lines
// would pay.
TEST(ScoreCalculatorTest, LinePoints) {
  EXPECT_EQ(zolt::ScoreCalculator::ClusterClearScore(0), 0);
  EXPECT_EQ(zolt::ScoreCalculator::ClusterClearScore(1), 10);
  EXPECT_EQ(zolt::ScoreCalculator::ClusterClearScore(3), 60);
}

}  // namespace
