// A Normal game through the app's road: opening, continuing, restarting, saving,
// and the turn loop over the real board, tray and input.
#include <gtest/gtest.h>

#include "core/board/BackgroundAdapter.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameSaver.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/records/PlayCounter.h"
#include "core/scene/NormalGameHud.h"
#include "core/scoring/InGameLevelController.h"
#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/settings/SettingsStore.h"
#include "tests/core/gameflow_support.h"

#include <mutex>

namespace gameflowtest {
namespace {

using Placement = zolt::GamePlacementStack::Placement;
using StartType = zolt::GameStartEvent::StartType;

// An empty slot is listed as -1, so comparing two lists also compares which slots have been used
// up.
std::vector<int> TrayIds(const zolt::ShapeObjectPanel& tray) {
  std::vector<int> ids;
  for (zolt::ShapeObject* s : tray.ShapeObjectsLoaded()) ids.push_back(s ? s->GetShape().Id() : -1);
  return ids;
}

TEST_F(GameFixture, ANewGameDealsAndWaitsForThePlayer) {
  BootAndOpen();
  EXPECT_EQ(starts, std::vector<StartType>{StartType::NEW});
  EXPECT_EQ(p.environment->GameSerial, "normal0");
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_EQ(zolt::NormalGameServices::Current()->loading.LoadingCount().Value(), 0);
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_EQ(p.tray->RoundOfSet(), 1);
  EXPECT_TRUE(p.input->AcceptingDrops());
}

TEST_F(GameFixture, AQuitSaveContinuesOnTheNextStart) {
  BootAndOpen();
  Play(5);
  // These are copies on purpose: Close destroys the engine, and with it the objects p points to.
  const auto board = BoardRows();
  const auto tray = TrayIds(*p.tray);
  const int score = p.score->CurrentScore().Value();
  const int level = p.playLoader->LevelController().Level;
  const int steps = p.stepCounter->StepCount();
  ASSERT_GT(score, 0);
  EXPECT_EQ(steps, 5);
  Close();  // the window closes at INGAME: the game is saved

  BootAndOpen();
  EXPECT_EQ(starts, std::vector<StartType>{StartType::CONTINUE});
  // Compared as soon as the opening is done, before waiting for the player, so a difference points
  // at the load and not at a later turn.
  EXPECT_EQ(BoardRows(), board);
  EXPECT_EQ(TrayIds(*p.tray), tray);
  EXPECT_EQ(p.score->CurrentScore().Value(), score);
  EXPECT_EQ(p.playLoader->LevelController().Level, level);
  EXPECT_EQ(p.stepCounter->StepCount(), steps);
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_EQ(TrayIds(*p.tray), tray);  // nothing dealt over the restored tray
}

// The board, tray and combo counter hand over captures that the save worker
// builds: the file must hold the very bytes the dictionaries built at once give.
TEST_F(GameFixture, TheRecordBuiltOnTheWorkerHasTheBytesOfTheDictionaries) {
  // Passes the work on to the default codec and keeps a copy of the root it was given. Encode is
  // const and runs on the save worker, hence the mutable members and the lock.
  struct Recording : Korvi::Save::ISaveCodec {
    mutable std::mutex m;
    mutable std::vector<Korvi::Save::SaveDict> roots;
    Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const Korvi::Save::SaveDict& root) const override {
      std::lock_guard lock(m);
      roots.push_back(root);
      return Default()->Encode(root);
    }
    Korvi::Save::Nrbf::Result<Korvi::Save::SaveValue> Decode(std::span<const std::uint8_t> b) const override {
      return Default()->Decode(b);
    }
  };
  BootAndOpen();
  Play(5);
  // An empty board would make the comparison below pass without showing anything about saved
  // cells.
  ASSERT_NE(BoardRows(), std::vector<std::string>(10, std::string(10, '.')));
  zolt::GameEnvironment& env = *p.environment;
  int captured = 0;
  // Counts the children that hand over a capture. At least three must, or the save would not
  // exercise the deferred building at all.
  for (auto* child : env.GetChildren()) captured += child->CaptureSaveData() != nullptr;
  EXPECT_GE(captured, 3);

  auto codec = std::make_shared<Recording>();
  Korvi::Save::SaveManager::SetCodec(codec);
  Korvi::Save::SaveManager::Save(env);
  // The worker has to be finished before the codec is taken away and before roots is read below
  // without its lock.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  Korvi::Save::SaveManager::SetCodec(nullptr);

  // Rebuilds by hand what the save should contain: the environment's own entries first, then each
  // child's dictionary under its key, in the order of GetChildren.
  Korvi::Save::SaveDict eager = env.GetSaveData();
  for (auto* child : env.GetChildren()) eager.Append(child->Key(), child->GetSaveData());
  ASSERT_EQ(codec->roots.size(), 1u);
  EXPECT_EQ(codec->roots[0], eager);
  const auto* dflt = Korvi::Save::ISaveCodec::Default().get();
  EXPECT_EQ(dflt->Encode(codec->roots[0]).value(), dflt->Encode(eager).value());
}

TEST_F(GameFixture, TheNormalGameDealsThroughTheCompositeRuleAndKeepsItsRecord) {
  BootAndOpen();
  // The cast gives null when the mode was set up with another dealing rule, which the assertion
  // then reports.
  auto* rule = dynamic_cast<zolt::ShapeFactory_ZoltComplete*>(&p.environment->Get<zolt::ShapeFactory>());
  ASSERT_NE(rule, nullptr);
  Play(12);  // several deals; the rule remembers the score of the last one
  const int last = rule->LastLoadedScore();
  ASSERT_GT(last, 0);
  // The rule's score only comes back in the next run if the rule is among the environment's
  // children, since those are what the save is made of.
  bool listed = false;
  for (auto* child : p.environment->GetChildren()) listed = listed || child->Key() == "complete_zolt_factory";
  EXPECT_TRUE(listed);
  Close();

  BootAndOpen();
  // The earlier pointer belonged to the closed engine, so the rule has to be looked up again.
  rule = dynamic_cast<zolt::ShapeFactory_ZoltComplete*>(&p.environment->Get<zolt::ShapeFactory>());
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->LastLoadedScore(), last);
}

TEST_F(GameFixture, ANewGameOverAnAbandonedSaveStartsFromZero) {
  BootAndOpen();
  Play(3);
  // Two seconds of play at 60 frames a second, so a play time carried over from the old game would
  // exceed the 1.0 bound checked below.
  Frames(120);
  Close();
  // Boot and Open are called apart so that the play count can be read between them, before the
  // opening counts the abandoned game.
  Boot();
  const int plays = zolt::PlayCounter::PlayCount().Value();
  Open(/*isNew=*/true);
  EXPECT_EQ(starts, std::vector<StartType>{StartType::NEW});
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays + 1);  // the abandoned game counts as played
  EXPECT_EQ(p.stepCounter->StepCount(), 0);
  EXPECT_LT(zolt::PlayTimer::Timer, 1.0f);
  EXPECT_EQ(p.score->CurrentScore().Value(), 0);
  for (const auto& row : BoardRows()) EXPECT_EQ(row, std::string(10, '.'));
}

TEST_F(GameFixture, TheCheckSeesTheBoardAfterThePlacementsLinesAreCleared) {
  BootAndOpen();
  ASSERT_TRUE(RunUntilWaiting());
  // Full but for (9,0): only the single blocks fit, and placing one clears a row
  // and a column, which is what leaves room for the next.
  std::vector<std::string> rows(10, std::string(10, '#'));
  rows[0][9] = '.';
  SetBoard(rows);
  p.tray->CleanAllContainers();
  p.tray->LoadShapes(1, 1, 1);
  Frames(30);
  ASSERT_TRUE(RunUntilWaiting());
  // The block at (9,0) completes row 0 and column 9 together. Clearing both empties 10 + 10 - 1 =
  // 19 cells, so rows 1 to 9 keep their first nine blocks.
  driver::DragAndDrop(*backend_, p, {p.tray->ShapeObjectsLoaded()[0], {9, 0}}, [&] { Step(); });
  ASSERT_TRUE(RunUntilWaiting(120)) << "the game ended although the clear freed room";
  const auto after = BoardRows();
  EXPECT_EQ(after[0], std::string(10, '.'));
  for (int y = 1; y < 10; ++y) EXPECT_EQ(after[static_cast<size_t>(y)], "#########.");
  EXPECT_EQ(p.stepCounter->StepCount(), 1);
}

TEST_F(GameFixture, GameOverGreysTheBoardAndARestartRelaysTheTemplateAfter650ms) {
  BootAndOpen();
  ASSERT_TRUE(RunUntilWaiting());
  const int plays = zolt::PlayCounter::PlayCount().Value();
  // Nothing of a 3 x 3 square fits on this board.
  std::vector<std::string> rows(10, std::string(10, '#'));
  // Rows 0, 2, 4, 6 and 8 have holes in the even columns and the rows between are full, so no two
  // holes touch and a shape of two joined blocks finds no place.
  for (int y = 0; y < 10; y += 2) rows[static_cast<size_t>(y)] = ".#.#.#.#.#";
  SetBoard(rows);
  p.tray->CleanAllContainers();
  p.tray->LoadShapes(3, 3, 3);  // two-block columns: fit nowhere on this board
  p.pipeline->ForceGameOver();
  ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
  EXPECT_EQ(State(), &p.pipeline->HandleGameOverState());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::RESULT);
  EXPECT_FALSE(p.environment->HaveSaveFile());
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays + 1);
  EXPECT_EQ(p.stepCounter->StepCount(), 0);
  for (zolt::BlockObject* b : p.blocks->BlockObjectsOnBoard())
    EXPECT_LT(b->GetBlockRenderer()->BlockSprite().sharedMaterial()->GetFloat("Saturation"), 1.0f);  // greying

  // Drops the start event of the opening, so that the list shows whether and how the restart alone
  // has started a game.
  starts.clear();
  p.gameOverHandler->RestartGame().Forget();
  // At 60 frames a second 650 ms is 39 frames, so the checks after 36 and after 42 frames lie
  // three frames on either side of it.
  Frames(36);  // 600 ms: reset done, template not yet laid out again
  EXPECT_EQ(State(), &p.pipeline->HandleGameOverState());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::RESULT);
  EXPECT_TRUE(starts.empty());
  Frames(6);  // 700 ms
  EXPECT_NE(State(), &p.pipeline->HandleGameOverState());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_EQ(starts, std::vector<StartType>{StartType::RESTART_GAMEOVER});
  EXPECT_EQ(p.score->CurrentScore().Value(), 0);
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_FALSE(p.hud->GameOverShown());
}

TEST_F(GameFixture, BackgroundSavesInPlayAndInThePauseMenuOnly) {
  BootAndOpen();
  Play(1);
  auto& saver = *p.environment->gameObject().GetComponentInChildren<zolt::GameSaver>();
  struct Case {
    Placement where;
    bool saves;
  };
  for (Case c : {Case{Placement::PAUSE, true}, Case{Placement::OVER_INTERRUPT, false}, Case{Placement::RESULT, false},
                 Case{Placement::INGAME, true}}) {
    SCOPED_TRACE(static_cast<int>(c.where));
    // Removes what an earlier case or the play left behind, so a file found afterwards can only
    // come from this pause.
    Korvi::Save::SaveManager::DeleteSaveFile(p.environment->Key());
    // INGAME is already the current placement after opening and needs no push. The others are
    // pushed and popped again, so each case starts from INGAME.
    const bool pushed = c.where != Placement::INGAME;
    if (pushed) zolt::GamePlacementStack::Push(c.where);
    engine().NotifyPause(true);
    engine().NotifyPause(false);
    // The file is written on a worker, so asking for it before the writes are done could miss a
    // save.
    Korvi::Save::SaveManager::WaitForPendingWrites();
    EXPECT_EQ(p.environment->HaveSaveFile(), c.saves);
    if (pushed) zolt::GamePlacementStack::Pop();
  }
  // The placement is INGAME again, where the last case above did save, so the refusal can only be
  // due to the tutorial.
  saver.SetTutorialHandler([] { return true; });
  Korvi::Save::SaveManager::DeleteSaveFile(p.environment->Key());
  EXPECT_FALSE(saver.TrySave());  // never during the tutorial
}

TEST_F(GameFixture, ALevelUpPlaysTheSkinBackgroundsTrophyAnimation) {
  BootAndOpen(true);
  ASSERT_TRUE(RunUntilWaiting());
  auto* adapter = zolt::NormalGameScene::Find(engine())->gameObject().GetComponentInChildren<zolt::BackgroundAdapter>(true);
  ASSERT_NE(adapter, nullptr);
  int played = 0;
  engine::Subscription trophy = adapter->OnTrophyAnimation([&] { ++played; });
  auto& level = p.environment->Get<zolt::InGameLevelController>();
  // Gaining exactly the current requirement is enough for one level-up, hence the single animation
  // expected below.
  level.GainExperience(level.GetCurrentExpRequirement());
  ASSERT_TRUE(backend_->RunUntil([&] { return played > 0; }, 300));
  EXPECT_EQ(played, 1);
}

TEST_F(GameFixture, DropsOutsideTheWaitAreRefused) {
  BootAndOpen();
  ASSERT_TRUE(RunUntilWaiting());
  p.tray->CleanAllContainers();
  p.tray->LoadShapes(1, 1, 1);
  Frames(30);
  driver::DragAndDrop(*backend_, p, {p.tray->ShapeObjectsLoaded()[0], {0, 0}}, [&] { Step(); }, 30);
  // The loop has left the wait; a second drop at once goes back to its slot.
  zolt::ShapeObject* second = p.tray->ShapeObjectsLoaded()[1];
  ASSERT_NE(second, nullptr);
  // The precondition of the test: if the loop were waiting already, the second drop would be a
  // legal move.
  ASSERT_FALSE(Waiting());
  const engine::Vec2 start = driver::Screen(p, second->transform().position());
  // The drag is made by hand, with a frame after each pointer event so that the input sees press,
  // moves and release one after another. It aims at the empty cell (5,5), so a full cell cannot be
  // the reason for the refusal.
  backend_->PointerDown(start);
  Step();
  backend_->PointerMove(start + engine::Vec2{0, 40});
  Step();
  backend_->PointerMove(driver::Screen(p, p.board->GetPosition({5, 5}) - engine::Vec3{0, 3, 0}));
  Step();
  backend_->PointerUp();
  Step();
  // Waits until the first placement's turn is over, so the refused drop has also had time to show
  // up late. The one step counted is the drop at (0,0).
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_FALSE(p.board->GetBlockCellObject(5, 5)->IsFilled());
  EXPECT_EQ(p.stepCounter->StepCount(), 1);
}

}  // namespace
}  // namespace gameflowtest
