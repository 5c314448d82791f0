// The boot sequence on the headless backend with fake cloud services and steps: the
// order of everything it does, the wait for a network, a hanging remote fetch, a
// failing step, the booting-done handlers and the play-count migration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/environment/LoadingSystem.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayCounter.h"
#include "core/records/PlayerInfo.h"
#include "engine/async/CompletionSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "platform/analytics/AdvertisingId.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Reachability.h"
#include "shell/boot/BootLoader.h"
#include "shell/boot/BootServices.h"
#include "shell/boot/SystemLoader.h"
#include "shell_base/boot/loader/Loader.h"

namespace {

using Placement = zolt::GamePlacementStack::Placement;

// Every fake writes its step into the log, so one table holds the whole order.
void Mark(const std::string& what) { engine::Log::Info("fake :: " + what); }

// Its calls finish without waiting, so the time that passes in a run comes from the network check
// or the remote fetch.
class FakeCloud : public zolt::BootServices {
 public:
  engine::Task<> StartCloudServices() override {
    Mark("cloud services start");
    // Thrown after the mark, so the log shows that the start was tried. The exception travels in
    // the task and comes out where the task's result is taken.
    if (failStart) throw std::runtime_error("cloud start broke");
    co_return;
  }
  void InitializeIdentity() override {
    Mark("identity");
    // Engine time and not wall-clock time, so the moment follows the milliseconds the test steps.
    identityAt = engine::Time::realtimeSinceStartup();
  }
  engine::Task<> CheckForceUpdate() override {
    Mark("force update check");
    co_return;
  }
  bool failStart = false;
  // Below zero until the identity step is reached; engine time starts at zero, so the two can't be
  // confused.
  double identityAt = -1;
};

class FakeStep : public zolt::Loader {
 public:
  explicit FakeStep(bool fails = false) : fails_(fails) {}
  engine::Task<> LoadSelf() override {
    // Writes the current placement as its enum number, which lets the expected table show what lay
    // on top of the stack while the step ran.
    Mark("step " + gameObject().name() + " placement " + std::to_string(static_cast<int>(zolt::GamePlacementStack::Current())));
    // The mark above is already in the log when this throws, so a failing step still shows that it
    // began.
    if (fails_) throw std::runtime_error("step broke");
    co_return;
  }

 private:
  bool fails_;
};

// Puts the bus event into the same log as everything else, so its place before the booting-done
// handlers can be checked.
struct DoneListener {
  void OnDone(const zolt::LoadingDoneEvent&) { Mark("LoadingDoneEvent"); }
};

class BootSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs side by side from sharing a data folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_boot_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left a folder of the same name behind, and old settings
    // would change what the boot does.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The placement stack, player info, debug settings, reachability and advertising id are static
    // and outlast a test, so each test resets them before and after.
    zolt::GamePlacementStack::Clear();
    zolt::PlayerInfo::ResetInstance();
    zolt::DebugModeSettings::Shutdown();
    platform::Reachability::Reset();
    platform::AdvertisingId::SetDeviceAnswer("ad-1234", true);
    zolt::EventBroadcaster::Subscribe(&listener_, &DoneListener::OnDone);
  }
  void TearDown() override {
    zolt::EventBroadcaster::Unsubscribe(&listener_, &DoneListener::OnDone);
    // The engine goes first, so that its components are gone before the static state is reset and
    // the data folder removed.
    backend_.reset();
    platform::Reachability::Reset();
    platform::AdvertisingId::SetDeviceAnswer("", false);
    zolt::GamePlacementStack::Clear();
    zolt::PlayerInfo::ResetInstance();
    zolt::DebugModeSettings::Shutdown();
    std::error_code ec;
    // With an error code the removal does not throw, so a folder that can't be deleted doesn't
    // fail the test.
    std::filesystem::remove_all(dir_, ec);
  }

  // A new run: the backend over the test's data folder, a chain of two steps (B
  // needs A) and the boot component.
  zolt::BootLoader& Start(zolt::BootLoader::Config c = {}, bool failingStep = false) {
    // The new engine is built before the assignment lets go of the old one. Tests that call this
    // in a loop therefore reset backend_ at the end of each round.
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 3, true});
    zolt::PlayCounter::Initialize();
    engine::Scene& scene = backend_->engine().ActiveScene();
    engine::GameObject& chainObject = scene.CreateObject("SystemLoader");
    auto& chain = chainObject.AddComponent<zolt::SystemLoader>(loading_);
    // B is added first but needs A, so A running first in the log comes from the dependency and
    // not from the sibling order.
    auto& b = chainObject.AddChild("StepB").AddComponent<FakeStep>(failingStep);
    auto& a = chainObject.AddChild("StepA").AddComponent<FakeStep>();
    b.dependencies.push_back(&a);
    // These fields are overwritten whatever the caller put in them; only fetchRemoteConfig is kept
    // when it is set.
    c.loadingSystem = &loading_;
    c.systemLoader = &chain;
    c.cloudServices = &cloud_;
    c.openGame = [] { Mark("open game"); };
    c.loadAdsScene = [] { Mark("ads scene"); };
    if (!c.fetchRemoteConfig) c.fetchRemoteConfig = []() -> engine::Task<> {
      Mark("remote config fetch");
      co_return;
    };
    // Empty messages are left out, so the table shows the texts put up but not their removal.
    messages_ = loading_.LoadingMessage().Subscribe([](const std::string& m) {
      if (!m.empty()) Mark("message " + m);
    });
    counts_ = loading_.LoadingCount().Subscribe([](int n) { Mark("locks " + std::to_string(n)); });
    // Added last, when the chain and both log subscriptions are in place, so nothing the boot does
    // early is missed. The reference is good only as long as its object and backend_ exist.
    return scene.CreateObject("Boot").AddComponent<zolt::BootLoader>(std::move(c));
  }
  // Steps engine time in frames of 16 ms, at most 1250 of them with the default limit. Finished is
  // also true for a boot that stopped on an error, so callers check BootingDone as well.
  void RunUntilFinished(zolt::BootLoader& boot, double maxMs = 20000) {
    for (double t = 0; t < maxMs && !boot.Finished(); t += 16) backend_->Step(16);
    // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
    ASSERT_TRUE(boot.Finished());
  }
  // The log lines of the boot and of the fakes, in order.
  std::vector<std::string> Table() const {
    // A line is kept when it starts with one of these prefixes, and "Step" catches the lines of
    // both StepA and StepB. Other log lines are dropped, so they can't upset the comparison.
    static const char* kept[] = {"fake :: ",        "Application install", "Version Checked", "advertisingId",
                                 "SystemLoader :: ", "Step",                "Booting process took", "BootLoader :: ",
                                 "Remote config fetch took"};
    std::vector<std::string> out;
    for (const auto& e : log_.Entries())
      for (const char* k : kept)
        if (e.text.rfind(k, 0) == 0) {
          // The rest of this line is cut off, because a measured duration would differ from run to
          // run. The break below keeps a line from being listed twice if two prefixes fit.
          out.push_back(e.text.rfind("Booting process took", 0) == 0 ? "Booting process took" : e.text);
          break;
        }
    return out;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  zolt::LoadingSystem loading_;
  FakeCloud cloud_;
  DoneListener listener_;
  // Declared after loading_, so they are destroyed before the loading system they watch.
  engine::Subscription messages_, counts_;
  engine::LogCapture log_;
};

// The whole run is compared as one list, so a step that moves, repeats or goes missing fails the
// test.
TEST_F(BootSequenceTest, RunsEveryStepInOrderAndWaitsForTheNetwork) {
  // Offline for the first 2.5 s of the run, then on the local network.
  platform::Reachability::SetSource([] {
    // Evaluated each time the boot asks, so every try leaves its own mark: offline at about 0, 1
    // and 2 s, online at 3 s.
    const bool offline = engine::Time::realtimeSinceStartup() < 2.5;
    Mark(offline ? "offline" : "online");
    return offline ? platform::NetworkReachability::NotReachable
                   : platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  });
  zolt::BootLoader::Config c;
  c.appVersion = "2.0.0";
  zolt::BootLoader& boot = Start(std::move(c));
  int doneCalls = 0;
  auto early = boot.AddBootingDone([&] {
    ++doneCalls;
    Mark("booting done handler");
  });
  RunUntilFinished(boot);

  // The lock counts show the nesting. The boot holds one lock from its start, the chain adds a
  // second around its steps, and both are given back before the done event, the handlers and the
  // opening of the game.
  const std::vector<std::string> expected = {
      // The lock count answers its value at once when the test subscribes.
      "fake :: locks 0",
      "Application install mode :: DeveloperBuild",
      "Application installer name :: ",
      "fake :: locks 1",
      "fake :: cloud services start",
      // Tried at once, then every second while offline.
      "fake :: offline",
      "fake :: message boot_connect_to_the_internet",
      "fake :: offline",
      "fake :: offline",
      "fake :: online",
      "Version Checked :: Current - 2.0.0, Last - 2.0.0",
      "fake :: identity",
      "fake :: message boot_checking_version",
      "fake :: force update check",
      "fake :: message boot_loading_data",
      "fake :: remote config fetch",
      "advertisingId ad-1234 True ",
      "fake :: message boot_ready_to_game",
      "SystemLoader :: Start loading",
      "fake :: locks 2",
      "StepA :: Start loading",
      "fake :: step StepA placement 5",
      "StepA :: Loading done",
      "StepB :: Start loading",
      "fake :: step StepB placement 5",
      "StepB :: Loading done",
      "fake :: locks 1",
      "SystemLoader :: Loading done",
      "fake :: locks 0",
      "Booting process took",
      "fake :: LoadingDoneEvent",
      "fake :: booting done handler",
      "fake :: open game",
      "fake :: ads scene",
  };
  const std::vector<std::string> table = Table();
  EXPECT_EQ(table, expected);

  // Back online at 2.5 s: the next try, at 3 s, goes on.
  EXPECT_GE(cloud_.identityAt, 2.5);
  // The bound leaves half a second beyond the try at 3 s for whole frames and the steps in
  // between.
  EXPECT_LE(cloud_.identityAt, 3.5);
  EXPECT_EQ(doneCalls, 1);
  EXPECT_TRUE(boot.BootingDone());
  // LOADING stays at the bottom; the player got a default name, saved.
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 1u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::LOADING);
  EXPECT_TRUE(zolt::PlayerInfo::Instance().Initialized());
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name().rfind("Player_", 0), 0u);
  // Tracking is allowed in SetUp, so the id reaches both the analytics property and the debug
  // settings.
  EXPECT_EQ(platform::Analytics::UserProperty("ad_id"), std::optional<std::string>("ad-1234"));
  EXPECT_EQ(zolt::DebugModeSettings::AdId().Value(), "ad-1234");
  // The saved version is what a later boot over the same folder compares with, as the migration
  // test does.
  EXPECT_EQ(engine::Settings::GetString("game_version", ""), "2.0.0");

  // A handler added after the boot runs at once, exactly once.
  int late = 0;
  auto after = boot.AddBootingDone([&] { ++late; });
  backend_->Step(100);
  EXPECT_EQ(late, 1);
}

TEST_F(BootSequenceTest, AHangingRemoteFetchDoesNotHoldTheStart) {
  // Stays unfinished for the whole boot, so only the timeout can end the wait for the fetch.
  engine::CompletionSource<> never;
  zolt::BootLoader::Config c;
  c.remoteConfigTimeoutMs = 800;
  c.fetchRemoteConfig = [&never]() -> engine::Task<> {
    Mark("remote config fetch");
    co_await never;
  };
  zolt::BootLoader& boot = Start(std::move(c));
  // The limit of 2000 ms leaves 1200 ms beyond the timeout for the rest of the boot.
  RunUntilFinished(boot, 2000);
  EXPECT_TRUE(boot.BootingDone());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "Remote config fetch took longer than 800 ms; the boot goes on with the values in force."));
  // The lower bound shows that the boot really gave the fetch its 800 ms and did not skip it.
  EXPECT_GE(engine::Time::realtimeSinceStartup(), 0.8);
  // Lets the fetch that still waits on this local source end before the source goes out of scope.
  never.TrySetResult();
}

// One failure comes before the network wait and one from inside the chain. Both must end the same
// way: loading lock kept, failure message up, game not opened.
TEST_F(BootSequenceTest, AFailingStepStopsTheBootUnderTheOverlay) {
  const struct Case {
    const char* what;
    bool cloudFails, stepFails;
    const char* error;
  } cases[] = {
      {"cloud services start-up", true, false, "BootLoader :: the boot stopped: cloud start broke"},
      {"a boot step", false, true, "BootLoader :: the boot stopped: step broke"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    log_.Clear();
    zolt::GamePlacementStack::Clear();
    // Set in both directions, because cloud_ is shared by the rounds and the first case would
    // otherwise make the second fail too early.
    cloud_.failStart = k.cloudFails;
    zolt::BootLoader& boot = Start({}, k.stepFails);
    int doneCalls = 0;
    auto sub = boot.AddBootingDone([&] { ++doneCalls; });
    RunUntilFinished(boot);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, k.error));
    EXPECT_FALSE(boot.BootingDone());
    EXPECT_EQ(doneCalls, 0);
    // Only "more than zero" is checked, since a failing step can leave the chain's lock as well as
    // the boot's own.
    EXPECT_GT(loading_.LoadingCount().Value(), 0);
    EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::LOADING);
    EXPECT_EQ(loading_.LoadingMessage().Value(), "boot_failed") << "the player is told it stopped";
    const auto table = Table();
    EXPECT_EQ(std::count(table.begin(), table.end(), "fake :: open game"), 0);
    while (loading_.LoadingCount().Value() > 0) loading_.Release();
    // loading_ outlives the round, so its locks are released above and its watchers taken off here
    // before the next Start adds new ones.
    messages_.Dispose();
    counts_.Dispose();
    backend_.reset();
  }
}

TEST_F(BootSequenceTest, WithoutTrackingTheAdIdIsNotKept) {
  platform::AdvertisingId::SetDeviceAnswer("ad-5678", false);
  // Recorded properties are static and SetUp leaves them alone, so an "ad_id" from another test
  // could otherwise still be there.
  platform::Analytics::ClearRecorded();
  // A value set beforehand tells "left untouched" apart from "overwritten" in the check below.
  zolt::DebugModeSettings::AdId().SetValue("earlier");
  zolt::BootLoader& boot = Start();
  RunUntilFinished(boot);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "advertisingId ad-5678 False "));
  EXPECT_EQ(platform::Analytics::UserProperty("ad_id"), std::nullopt);
  EXPECT_EQ(zolt::DebugModeSettings::AdId().Value(), "earlier");
  zolt::DebugModeSettings::AdId().SetValue("");
}

TEST_F(BootSequenceTest, TheBootEndsWithItsObjectWhileWaitingForTheNetwork) {
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  zolt::BootLoader& boot = Start();
  // With no network, the boot is now in its wait between two tries.
  backend_->Step(1500);
  // Destroyed in the middle of that wait; boot must not be used from here on.
  backend_->engine().Destroy(boot.gameObject());
  platform::Reachability::Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  // 3.2 s with the network back, longer than three retry intervals. A boot that had outlived its
  // object would have reached the identity step.
  for (int i = 0; i < 200; ++i) backend_->Step(16);
  const auto table = Table();
  EXPECT_EQ(std::count(table.begin(), table.end(), "fake :: identity"), 0);
  // Ending the wait early must not surface as a task error that nobody took.
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Error, "Unobserved"));
}

// The second case shows that versions are compared number by number: as text, "1.10.2" would sort
// before "1.8.0" and nothing would be copied.
TEST_F(BootSequenceTest, PlayCountIsCopiedOnTheFirstBootPastOnePointEight) {
  const struct Case {
    const char* last;
    const char* current;
    bool copied;
  } cases[] = {
      {"1.7.5", "1.8.0", true},
      {"1.7.9", "1.10.2", true},
      {"1.8.0", "1.8.1", false},
      {nullptr, "1.8.0", false},  // a fresh install
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.current);
    // Each case needs an empty folder, since a boot saves its version there and the fresh-install
    // case would find the one from the case before.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
      // Plays the part of the earlier run. It is closed at the end of this block, before Start
      // opens the same folder, so the values have to come back from storage.
      engine::HeadlessBackend first(engine::EngineConfig{dir_.string(), 3, true});
      if (k.last) engine::Settings::SetString("game_version", k.last);
      // Written for the fresh install too, so there only the absent version can hold the copy
      // back.
      engine::Settings::SetInt("play_counter", 7);
      engine::Settings::SetInt("game_over_counter", 2);
    }
    zolt::BootLoader::Config c;
    c.appVersion = k.current;
    zolt::BootLoader& boot = Start(std::move(c));
    RunUntilFinished(boot);
    // 7 is the play count copied over the game-over count, 2 is the old game-over count left as it
    // was.
    EXPECT_EQ(zolt::PlayCounter::GameOverCount(), k.copied ? 7 : 2);
    messages_.Dispose();
    counts_.Dispose();
    backend_.reset();
  }
}

}  // namespace
