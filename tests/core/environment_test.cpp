/*
 * Checks how a GameEnvironment looks up registered components by type, gathers the saveable ones
 * into one record and resets them, and how the smaller context classes keep their state. Counter
 * stands in for a saved, resettable component and counts what the environment does to it. The
 * fixture gives each environment test a temporary directory, and saving is followed by a wait
 * wherever the file itself is examined. The placement stack and the device clock are static, so
 * the tests that use them put them back at the end.
 */
#include <gtest/gtest.h>

#include "core/environment/GameContextData.h"
#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/environment/InvalidOperationException.h"
#include "core/environment/LoadingSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"
#include "tests/engine/TestSupport.h"

using Korvi::Save::SaveDict;
using Korvi::Save::SaveManager;
using zolt::GameEnvironment;
using Placement = zolt::GamePlacementStack::Placement;

namespace {

// Serves purely as a second type to register a Counter under; it offers nothing to call.
class IScoreGetter {
 public:
  virtual ~IScoreGetter() = default;
};

// A saved and resettable component; counts its resets.
class Counter : public Korvi::Save::ISaveable, public zolt::IResetWithEnvironment, public IScoreGetter {
 public:
  explicit Counter(std::string key) : key_(std::move(key)) {}
  std::string Key() const override { return key_; }
  SaveDict GetSaveData() override { return SaveDict{{"value", value}}; }
  // Both a null dictionary and a missing value give -1, which differs from the reset value 0 and
  // from the numbers the tests store, so an unwanted Load call shows up.
  void Load(const SaveDict* d) override { value = d ? d->GetOr<int32_t>("value", -1) : -1; }
  void OnEnvironmentReset() override {
    // Counted before the throw, so a failing reset is still recorded, while value keeps its old
    // content.
    ++resets;
    if (throwOnReset) throw std::runtime_error("reset failed");
    value = 0;
  }
  int32_t value = 0;
  int resets = 0;
  bool throwOnReset = false;

 private:
  std::string key_;
};

struct Template {  // neither saved nor reset
  int index = 3;
};

class GameEnvironmentTest : public ::testing::Test {
 protected:
  // dir_ is declared ahead of backend_, so the directory exists when the backend receives its path
  // and is removed only after the backend has gone.
  GameEnvironmentTest() : backend_({dir_.path(), 1}) {
    SaveManager::Initialize();
    env_ = &backend_.engine().CreateObject("play").AddComponent<GameEnvironment>();
    env_->GameSerial = "normal0";
  }
  // The destructor body runs before the members are destroyed, so pending writes finish while the
  // temporary directory still exists.
  ~GameEnvironmentTest() override { SaveManager::WaitForPendingWrites(); }
  testsupport::TempDir dir_;
  engine::HeadlessBackend backend_;
  GameEnvironment* env_;
};

TEST_F(GameEnvironmentTest, RegistryByExactType) {
  Counter score("score"), level("in_game_level");
  Template tmpl;
  env_->Register<Counter>(score);
  env_->Register<Template>(tmpl);
  env_->Register<Counter>(score);  // again: one entry, one child
  EXPECT_EQ(&env_->Get<Counter>(), &score);
  EXPECT_EQ(env_->Get<Template>().index, 3);
  // Counter derives from IScoreGetter, but score was registered as Counter, and lookup doesn't
  // fall back from a base type to a derived one.
  EXPECT_THROW(env_->Get<IScoreGetter>(), zolt::KeyNotFoundException);
  // tmpl is registered too but can't be saved, so it is not among the children.
  EXPECT_EQ(env_->GetChildren(), (std::vector<Korvi::Save::ISaveable*>{&score}));
  env_->Register<IScoreGetter>(level);
  EXPECT_EQ(&env_->Get<IScoreGetter>(), static_cast<IScoreGetter*>(&level));
  // One object under two types is one child, so its save key never clashes.
  env_->Register<Counter>(level);
  env_->Register<IScoreGetter>(level);
  EXPECT_EQ(env_->GetChildren(), (std::vector<Korvi::Save::ISaveable*>{&score, &level}));
  EXPECT_EQ(env_->Key(), "env_normal0");

  auto& child = env_->gameObject().AddChild("board");
  auto& probe = child.AddComponent<zolt::GameContextData>();
  // The probe sits on a child object, so the environment is found by way of the parent.
  EXPECT_EQ(GameEnvironment::Get(probe), env_);
}

TEST_F(GameEnvironmentTest, SaveLoadAndReset) {
  Counter score("score"), board("game_board_normal0"), broken("broken");
  Template tmpl;
  env_->Register<Counter>(score);
  // Registered under a type that has nothing to do with saving, yet its part appears in the record
  // below: what counts is the object, not the type it is registered under.
  env_->Register<IScoreGetter>(board);
  env_->Register<Template>(tmpl);
  EXPECT_FALSE(env_->HaveSaveFile());
  score.value = 40;
  board.value = 7;
  env_->Save();
  // Save may return before the file is written, so the test waits before looking for it.
  SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(env_->HaveSaveFile());

  // The record holds one part per child under its key and nothing of its own.
  struct Probe : Korvi::Save::ISaveable {
    std::string Key() const override { return "env_normal0"; }
    SaveDict GetSaveData() override { return {}; }
    void Load(const SaveDict* d) override { data = d ? std::optional<SaveDict>(*d) : std::nullopt; }
    std::optional<SaveDict> data;
  } probe;
  ASSERT_TRUE(SaveManager::Load(probe));
  auto& stored = probe.data;
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->size(), 2u);
  EXPECT_EQ(stored->GetDict("score")->GetInt32("value"), 40);
  EXPECT_EQ(stored->GetDict("game_board_normal0")->GetInt32("value"), 7);

  // Overwrites both values, so that 40 and 7 can come only from the file.
  score.value = board.value = 1;
  Counter late("late");  // registered after the save: no part in the file, keeps its state
  late.value = 5;
  env_->Register<zolt::IResetWithEnvironment>(late);
  env_->Load();
  EXPECT_EQ(score.value, 40);
  EXPECT_EQ(board.value, 7);
  // Still 5 and not -1, so Load was not called on it, not even with null.
  EXPECT_EQ(late.value, 5);

  env_->Reset();
  EXPECT_FALSE(env_->HaveSaveFile());
  EXPECT_EQ(score.value, 0);
  EXPECT_EQ(score.resets, 1);
  EXPECT_EQ(board.resets, 1);

  env_->Save();
  // Follows Save without a wait, so a write that is still pending must not leave a file behind
  // either.
  env_->ClearSave();
  EXPECT_FALSE(env_->HaveSaveFile());
}

// Components are reset in the order of registration. The exception from a reaches the caller, and
// b is not touched.
TEST_F(GameEnvironmentTest, AThrowingResetStopsTheRest) {
  Counter a("a"), b("b");
  a.throwOnReset = true;
  env_->Register<Counter>(a);
  env_->Register<IScoreGetter>(b);
  EXPECT_THROW(env_->Reset(), std::runtime_error);
  EXPECT_EQ(b.resets, 0);
}

TEST(GamePlacementStackTest, PushPopAndNotifications) {
  // The stack is static, so entries left by other code in the same process have to go first.
  zolt::GamePlacementStack::Clear();
  EXPECT_THROW(zolt::GamePlacementStack::Current(), zolt::InvalidOperationException);
  std::vector<Placement> seen;
  // Subscribing delivers a value at once, HOME on an empty stack, although Current throws in that
  // state. That is the first entry in seen.
  auto sub = zolt::GamePlacementStack::CurrentReactive().Subscribe([&](Placement p) { seen.push_back(p); });
  zolt::GamePlacementStack::Push(Placement::LOADING);
  zolt::GamePlacementStack::Push(Placement::HOME);
  zolt::GamePlacementStack::Push(Placement::INGAME);
  zolt::GamePlacementStack::Push(Placement::PAUSE);
  zolt::GamePlacementStack::Pop();
  zolt::GamePlacementStack::Push(Placement::INGAME);  // same as the top: no notification
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  // Four pushes, one pop and one more push make 4: the repeated INGAME is stored even though it
  // isn't announced.
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 4u);
  EXPECT_EQ(seen, (std::vector<Placement>{Placement::HOME, Placement::LOADING, Placement::HOME, Placement::INGAME,
                                          Placement::PAUSE, Placement::INGAME}));
  zolt::GamePlacementStack::Clear();
  zolt::GamePlacementStack::Push(Placement::LOADING);
  // The pop throws because nothing remains to be current, but the entry has already been removed,
  // hence the depth of 0.
  EXPECT_THROW(zolt::GamePlacementStack::Pop(), zolt::InvalidOperationException);
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 0u);
  zolt::GamePlacementStack::Clear();
}

TEST(LoadingSystemTest, OverlappingLocks) {
  zolt::LoadingSystem loading;
  std::vector<int> counts;
  auto sub = loading.LoadingCount().Subscribe([&](int c) { counts.push_back(c); });
  loading.Lock();
  loading.Lock();
  loading.SetLoadingMessage("Loading");
  loading.Release();
  loading.Release();
  // The leading 0 comes from subscribing. Loading ends only when both locks are released, and the
  // message outlasts them.
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_EQ(loading.LoadingMessage().Value(), "Loading");
}

TEST(GameContextDataTest, CountsUseTimeAndStoresItOnPause) {
  engine::Engine e({"", 1, false});
  // Stored before the component is created, so that counting starts from 100.
  engine::Settings::SetFloat(zolt::GameContextData::kTsKey, 100.0f);
  e.CreateObject("context").AddComponent<zolt::GameContextData>();
  // 60 frames of 0.5 s add 30 s. Resuming leaves the stored 100 alone, and pausing writes 130.
  for (int i = 0; i < 60; ++i) e.Frame(0.5);
  e.NotifyPause(false);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat(zolt::GameContextData::kTsKey), 100.0f);
  e.NotifyPause(true);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat(zolt::GameContextData::kTsKey), 130.0f);
  EXPECT_FLOAT_EQ(zolt::GameContextData::Ts(), 130.0f);

  Korvi::DeviceClock::SetUtcNow(Korvi::KorviStd::ParseDateTime("2024-03-05T06:07:08"));
  // With no start date recorded yet in this test, the current clock time is returned. Once
  // recorded it stays at 06:07:08, while the current date moves on 60 s to 06:08:08.
  EXPECT_EQ(zolt::GameContextData::StartDate(), "2024-03-05T06:07:08");
  zolt::GameContextData::RecordStartDate();
  Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromSeconds(60));
  EXPECT_EQ(zolt::GameContextData::StartDate(), "2024-03-05T06:07:08");
  EXPECT_EQ(zolt::GameContextData::GetCurrentDate(), "2024-03-05T06:08:08");
  Korvi::DeviceClock::Reset();
}

}  // namespace
