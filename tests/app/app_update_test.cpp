// The app's update check against the local cloud table of its data folder: a forced
// version is told in the app's message popup before the store page opens and the
// app quits; a recommended one only warns and the boot goes on to the home.
#include "tests/app/app_support.h"

#include <cstdlib>
#include <fstream>

#include "app/PopupSetup.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/screen/widgets/MessagePopup.h"
#include "platform/device/UrlRecorder.h"

namespace {

using apptest::Placement;

class AppUpdateTest : public apptest::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    platform::UrlOpener::SetDevice(urls_);
  }
  void TearDown() override {
    AppFixture::TearDown();
    platform::UrlOpener::SetDevice(nullptr);
  }
  // The table lists this build's version under status.
  void ListThisVersion(const char* status) {
    std::ofstream(dir_ / "cloud.json") << R"({"tables": {"ridizidazu-update": [{"status": ")" << status
                                       << R"(", "versions": ["0.0.1", ")" << ZOLT_VERSION << R"("]}]}})";
  }
  // Until the update check has its answer, in frames so short that its time-out
  // cannot pass first however slow the worker thread is.
  bool UntilTheCheckAnswered() {
    return FramesUntil(
        [&] {
          return log_.Contains(engine::LogLevel::Info, "Update check completed") ||
                 log_.ContainsSubstring(engine::LogLevel::Warning, "Update check failed!");
        },
        20000, 0.2);
  }
  PopupLayer& Popups() { return *app::AppPopupLayer(engine()); }
  static std::string Label(UIPopup& popup, const char* child) {
    engine::GameObject* go = popup.gameObject().FindChild(child);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no label " + std::string(child) + ">";
  }
  static std::string Localized(const char* key) { return engine::Localization::Current()->Get(key); }

  std::shared_ptr<platform::UrlRecorder> urls_ = std::make_shared<platform::UrlRecorder>();
};

TEST_F(AppUpdateTest, AForcedVersionShowsTheMessageUntilClosedThenOpensTheStoreAndQuits) {
  ListThisVersion("force");
  Start(true, false);
  ASSERT_NE(app::AppPopupLayer(engine()), nullptr);
  ASSERT_TRUE(UntilTheCheckAnswered());
  ASSERT_TRUE(FramesUntil([&] { return Popups().OpenCount() > 0; }, 60));
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "You need force update!!!!"));
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Warning, "No popup manager"));

  UIPopup& popup = Popups().GetTopPopup();
  ASSERT_NE(dynamic_cast<zolt::MessagePopup*>(&popup), nullptr);
  EXPECT_EQ(Label(popup, "Title"), Localized("boot_force_update_title"));
  EXPECT_EQ(Label(popup, "Message"), Localized("boot_force_update_message"));
  // The player reads it over the loading screen: nothing goes on meanwhile.
  Frames(120);
  EXPECT_EQ(Popups().OpenCount(), 1);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::LOADING);
  EXPECT_TRUE(urls_->Opened().empty());
  EXPECT_FALSE(engine().quitRequested());

  engine::GameObject* ok = popup.gameObject().FindChild("Ok");
  ASSERT_NE(ok, nullptr);
  // The wait ends inside the close: the store page and the quit follow at once.
  ok->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(urls_->Opened(), (std::vector<std::string>{"https://zolt.example/store/android"}));
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(AppUpdateTest, ARecommendedVersionOnlyWarnsAndTheBootGoesOnToTheHome) {
  ListThisVersion("recommend");
  Start(true, false);
  ASSERT_TRUE(UntilTheCheckAnswered());
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "You are recommended to update."));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Update check completed"));
  EXPECT_EQ(Popups().OpenCount(), 0);
  EXPECT_TRUE(urls_->Opened().empty());
  EXPECT_FALSE(engine().quitRequested());
}

// A malformed identity pool setting leaves the app without cloud credentials: the
// update check is skipped with a warning, as a failed check is, and the boot goes on.
TEST_F(AppUpdateTest, AMalformedIdentityPoolSkipsTheCheckAndTheBootGoesOn) {
  ListThisVersion("force");
  ::setenv("ZOLT_IDENTITY_POOL", "not-a-pool", 1);
  Start(true, false);
  const bool answered = UntilTheCheckAnswered();
  const bool home = FramesUntil(Placement::HOME);
  ::unsetenv("ZOLT_IDENTITY_POOL");
  ASSERT_TRUE(answered);
  EXPECT_TRUE(home);
  EXPECT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Error, "the boot stopped"));
  EXPECT_TRUE(log_.ContainsSubstring(engine::LogLevel::Warning, "Identity pool id is not"));
  EXPECT_TRUE(log_.ContainsSubstring(engine::LogLevel::Warning, "Update check failed!"));
  EXPECT_EQ(Popups().OpenCount(), 0) << "the forced version is never learnt";
}

}  // namespace
