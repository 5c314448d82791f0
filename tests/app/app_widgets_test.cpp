// The home's app widgets in the booted app: the credits from the options, the back
// key on the top popup, the leaderboard button's sign-in and board with the
// reports that follow, and rewarded offers counted as views.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppStart.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayerInfo.h"
#include "core/records/RankManager.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "home/screen/HomeScreen.h"
#include "platform/device/Reachability.h"
#include "platform/leaderboard/Leaderboard.h"
#include "shell/leaderboard/LeaderBoardController.h"
#include "shell/widgets/CreditPopup.h"
#include "skins/model/SkinManager.h"

namespace {

using Placement = zolt::GamePlacementStack::Placement;
using platform::Leaderboard;

class AppWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_appwidgets_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Leaderboard::ResetForTests();
    ResetProcess();
    {
      engine::HeadlessBackend before(engine::EngineConfig{dir_.string(), 3, true});
      engine::Settings::SetInt("tutorial_done", 1);
    }
    failure_ = std::make_unique<app::StartFailure>();
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 3, true});
    app::Options o;
    o.headless = true;
    app::StartApp(backend_->engine(), o, *failure_);
    for (int i = 0; i < 900 && !AtHome(); ++i) {
      backend_->Step();
      std::this_thread::yield();  // the cloud reads finish on a worker
    }
    ASSERT_TRUE(AtHome()) << failure_->message();
    home_ = zolt::HomeScreen::Find(backend_->engine());
    ASSERT_NE(home_, nullptr);
    CloseWelcomePopups();
    zolt::EventBroadcaster::Subscribe(this, &AppWidgetsTest::OnAdEvent);
  }
  void TearDown() override {
    zolt::EventBroadcaster::Unsubscribe(this, &AppWidgetsTest::OnAdEvent);
    if (backend_) {
      backend_->engine().NotifyQuit();
      Korvi::Save::SaveManager::WaitForPendingWrites();
      backend_.reset();
    }
    failure_.reset();
    ResetProcess();
    Leaderboard::ResetForTests();
    platform::Reachability::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  static void ResetProcess() {
    zolt::NormalGameServices::Shutdown();
    zolt::DebugModeSettings::Shutdown();
    zolt::GamePlacementStack::Clear();
    zolt::PlayerInfo::ResetInstance();
    zolt::SkinManager::Clear();
  }
  bool AtHome() const {
    return zolt::GamePlacementStack::Depth() > 0 && zolt::GamePlacementStack::Current() == Placement::HOME &&
           zolt::NormalGameServices::Current()->loading.LoadingCount().Value() == 0;
  }
  void OnAdEvent(const zolt::AdEvent& e) { ads_.push_back(e); }

  // A first visit's notices and offers open by themselves: close them until the
  // home stays clear.
  void CloseWelcomePopups() {
    for (int quiet = 0, rounds = 0; quiet < 90 && rounds < 2000; ++rounds) {
      backend_->Step();
      if (Layer().OpenCount() == 0) {
        ++quiet;
        continue;
      }
      quiet = 0;
      Layer().CloseTop();
      Seconds(0.5);
    }
    ASSERT_EQ(Layer().OpenCount(), 0);
  }
  void Seconds(double s) { backend_->RunFrames(static_cast<int>(s * 60) + 1); }
  PopupLayer& Layer() const { return *home_->Frame().GetPopupLayer(); }
  std::string TopPopup() const { return Layer().OpenCount() ? Layer().GetTopPopup().Id() : std::string(); }
  engine::Button& Button(engine::GameObject& under, const std::string& name) const {
    for (engine::Button* b : under.GetComponentsInChildren<engine::Button>())
      if (b->gameObject().name() == name) return *b;
    ADD_FAILURE() << "no button " << name;
    throw std::runtime_error("no button " + name);
  }
  engine::Button& HomeButton(const std::string& name) const { return Button(*home_->parts().root, name); }
  engine::GameObject& Top() const { return Layer().GetTopPopup().gameObject(); }
  void Click(engine::Button& b) {
    b.onClick.Invoke();
    Seconds(0.5);
  }
  void Back() {
    backend_->PressKey(engine::Key::Escape);
    Seconds(0.5);
  }

  std::filesystem::path dir_;
  std::unique_ptr<app::StartFailure> failure_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  zolt::HomeScreen* home_ = nullptr;
  std::vector<zolt::AdEvent> ads_;
  engine::LogCapture log_;
};

TEST_F(AppWidgetsTest, CreditsOpenFromTheOptionsAndTheBackKeyClosesTheTopPopup) {
  Click(HomeButton("options_button"));
  ASSERT_EQ(TopPopup(), "options");
  Click(Button(Top(), "credit"));
  ASSERT_EQ(TopPopup(), zolt::CreditPopup::kId);
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Error, "No popup with id"));
  auto* credits = Top().GetComponent<zolt::CreditPopup>();
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(credits->titleText->text(), "Zolt");
  const std::string names = credits->developersText->text();
  EXPECT_NE(names.find("Zolt team"), std::string::npos) << names;
  EXPECT_EQ(names.find("credit_"), std::string::npos) << names;  // texts, not keys

  // Its close button goes back to the options.
  Click(Button(Top(), "close"));
  EXPECT_EQ(TopPopup(), "options");

  // The back key closes the top popup only: the credits, then the options.
  Click(Button(Top(), "credit"));
  ASSERT_EQ(TopPopup(), zolt::CreditPopup::kId);
  Back();
  EXPECT_EQ(TopPopup(), "options");
  Back();
  EXPECT_EQ(Layer().OpenCount(), 0);
  // With nothing open, the key does nothing at home.
  Back();
  EXPECT_EQ(Layer().OpenCount(), 0);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
}

TEST_F(AppWidgetsTest, TheLeaderboardButtonSignsInShowsTheBoardAndLaterBestsAreReportedOnce) {
  zolt::NormalGameServices& services = *zolt::NormalGameServices::Current();
  const int best = services.highScores->GlobalHighScore().Value();
  Click(HomeButton("leaderboard_button"));
  ASSERT_TRUE(zolt::LeaderBoardController::Authenticated());
  // Signing in reported both numbers and opened the local board.
  EXPECT_EQ(Leaderboard::Scores(zolt::LeaderBoardController::HighScoreBoardId), (std::vector<long long>{best}));
  EXPECT_EQ(Leaderboard::Scores(zolt::LeaderBoardController::RankBoardId),
            (std::vector<long long>{services.rank->Rank()}));
  EXPECT_EQ(Leaderboard::ShowCount(), 1);
  ASSERT_EQ(TopPopup(), "local_leaderboard");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Authentication :: True"));
  Back();
  EXPECT_EQ(Layer().OpenCount(), 0);

  // A game that beats the best: the reporter the app set up reports it once.
  const int reports = Leaderboard::ReportCount();
  const int score = best + 1234;
  services.highScores->RecordHighScore(score, score / 7);
  zolt::GameCompletePayload p;
  p.score = score;
  p.globalBestBroken = true;
  zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
  Seconds(0.2);
  EXPECT_EQ(Leaderboard::ReportCount(), reports + 1);
  EXPECT_EQ(Leaderboard::Scores(zolt::LeaderBoardController::HighScoreBoardId).front(), score);

  // Signed in, the button opens the board at once and reports nothing.
  Click(HomeButton("leaderboard_button"));
  EXPECT_EQ(Leaderboard::ReportCount(), reports + 1);
  EXPECT_EQ(Leaderboard::ShowCount(), 2);
  EXPECT_EQ(TopPopup(), "local_leaderboard");
}

TEST_F(AppWidgetsTest, ARewardedOfferShownCountsOneView) {
  ads_.clear();
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("day", 3);
  ASSERT_NE(home_->Frame().ShowPopup("daily_bonus", bag), nullptr);
  Seconds(0.5);
  ASSERT_EQ(ads_.size(), 1u);
  EXPECT_EQ(ads_[0].type, zolt::AdEvent::Type::rv);
  EXPECT_EQ(ads_[0].state, zolt::AdEvent::State::view);
  EXPECT_EQ(ads_[0].placementName, "rv_daily_bonus_x2_d3");
  EXPECT_EQ(ads_[0].count, 1);
}

}  // namespace
