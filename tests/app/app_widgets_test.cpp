// The home's app widgets in the booted app: the credits from the options, the back
// key on the top popup, the leaderboard button's sign-in and board with the
// reports that follow, and rewarded offers counted as views.
#include "tests/app/app_support.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/AudioEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/HighScoreManager.h"
#include "core/records/RankManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "platform/cloud/GuestCredentials.h"
#include "platform/leaderboard/Leaderboard.h"
#include "platform/social/SocialLogin.h"
#include "shell/boot/cloud/UserIdentityManager.h"
#include "shell/leaderboard/LeaderBoardController.h"
#include "shell/widgets/CreditPopup.h"

namespace {

using apptest::Placement;
using platform::Leaderboard;

class AppWidgetsTest : public apptest::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Leaderboard::ResetForTests();
    Start(true, false);
    ASSERT_TRUE(FramesUntil(Placement::HOME)) << failure_->message();
    home_ = zolt::HomeScreen::Find(backend_->engine());
    ASSERT_NE(home_, nullptr);
    CloseWelcomePopups();
    zolt::EventBroadcaster::Subscribe(this, &AppWidgetsTest::OnAdEvent);
  }
  void TearDown() override {
    zolt::EventBroadcaster::Unsubscribe(this, &AppWidgetsTest::OnAdEvent);
    AppFixture::TearDown();
    Leaderboard::ResetForTests();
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

  zolt::HomeScreen* home_ = nullptr;
  std::vector<zolt::AdEvent> ads_;
  engine::LogCapture log_;
};

// The sounds the bus is asked for, by their clip's id in the app's library.
struct ClipsPlayed {
  std::vector<std::string> ids;
  void On(const zolt::PlayAudioEvent& e) {
    for (const char* id : {"button_click", "toggle_on", "toggle_off", "coin_receive"})
      if (e.audioClipObject == Korvi::AudioClipLibrary::Default().Find(id)) ids.push_back(id);
  }
  ClipsPlayed() { zolt::EventBroadcaster::Subscribe(this, &ClipsPlayed::On); }
  ~ClipsPlayed() { zolt::EventBroadcaster::Unsubscribe(this, &ClipsPlayed::On); }
};

TEST_F(AppWidgetsTest, ButtonsClickAndTheOptionsSwitchesSoundTheStateAPressLeavesThemIn) {
  auto press = [&](engine::GameObject& go) {
    const engine::RectF r = engine::RectTransform::Ensure(go).WorldRect();
    backend_->PointerDown({r.x + r.w / 2, r.y + r.h / 2});
    backend_->Step();
    backend_->PointerUp();
    Seconds(0.5);
  };
  ClipsPlayed played;
  press(HomeButton("options_button").gameObject());
  ASSERT_EQ(TopPopup(), "options");
  EXPECT_EQ(played.ids, std::vector<std::string>{"button_click"});
  // Sound, vibration, push: the vibration switch, which leaves the sounds on.
  engine::Toggle* vibration = Top().GetComponentsInChildren<engine::Toggle>().at(1);
  const bool wasOn = vibration->isOn();
  played.ids.clear();
  press(vibration->gameObject());
  press(vibration->gameObject());
  EXPECT_EQ(played.ids, (std::vector<std::string>{wasOn ? "toggle_off" : "toggle_on", wasOn ? "toggle_on" : "toggle_off"}));
}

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

// The options' login button runs the social login, whose token joins the cloud
// identity's credentials; a cancelled login adds nothing.
TEST_F(AppWidgetsTest, TheOptionsLoginAddsTheSocialLoginToTheCloudIdentity) {
  platform::GuestCredentials* credentials = zolt::UserIdentityManager::Credentials();
  ASSERT_NE(credentials, nullptr);
  const std::string provider = platform::SocialLogin::ProviderKey();
  Click(HomeButton("options_button"));
  ASSERT_EQ(TopPopup(), "options");
  platform::SocialLogin::ScriptNextLogin(platform::SocialLogin::Outcome::Cancel, "player cancelled");
  Click(Button(Top(), "login"));
  EXPECT_FALSE(credentials->HasLogin(provider));
  platform::SocialLogin::ScriptNextLogin(platform::SocialLogin::Outcome::Success, "token-from-login");
  Click(Button(Top(), "login"));
  ASSERT_TRUE(credentials->HasLogin(provider));
  EXPECT_EQ(credentials->Logins().at(provider), "token-from-login");
  EXPECT_EQ(platform::SocialLogin::LastPermissions(), (std::vector<std::string>{"email"}));
  platform::SocialLogin::Reset();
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
