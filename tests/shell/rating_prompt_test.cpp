// The rating prompt: the footer count, the 24-hour gate in hour stamps, the three
// answers, and the platforms that never prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/result/NormalGameOverUI.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlRecorder.h"
#include "shell/rating/RatingRequestHandler.h"
#include "shell/rating/RatingSystem.h"
#include "shell/rating/RatingSystemRequester.h"

namespace {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;
using Result = zolt::RatingPopupEvent::Result;

// The 15th at 10:00 suits both kinds of test: it lies on a whole hour for the stamps, and two
// hours later it is still the same day for the daily count.
const DateTime kStart{2026, 6, 15, 10, 0, 0, 0, Korvi::DateTimeKind::Utc};

// A footer event reaches the requester, which may open the popup; the popup's answer comes back as
// a RatingPopupEvent and lands in answers as a pair of request count and result. Store pages go to
// the recorder instead of a browser.
class RatingTest : public ::testing::Test {
 protected:
  RatingTest() {
    DeviceClock::SetUtcNow(kStart);
    platform::UrlOpener::SetDevice(urls);
    rating.urlAndroid = "https://zolt.example/android";
    rating.urlIOS = "https://zolt.example/ios";
    rating.ratingRequestHandlerPrefab = zolt::RatingRequestHandler::DefaultTemplate();
    zolt::EventBroadcaster::Subscribe(this, &RatingTest::OnRating);
  }
  ~RatingTest() override {
    // Unsubscribed before the members go, since the broadcaster holds this object's address. The
    // URL device, platform and clock are static and would carry over into other tests.
    zolt::EventBroadcaster::Unsubscribe(this, &RatingTest::OnRating);
    requester.reset();
    platform::UrlOpener::SetDevice(nullptr);
    platform::DeviceInfo::Reset();
    DeviceClock::Reset();
  }
  void OnRating(const zolt::RatingPopupEvent& e) { answers.push_back({e.Count, e.PopupResult}); }

  // The new requester is built before the assignment destroys the old one. Tests that simulate a
  // restart therefore reset it first, so that two don't exist at once.
  void Boot() { requester = zolt::RatingSystemRequester::Build(rating); }
  void Footer() {
    zolt::NormalGameOverUI::FooterShown().Invoke();
    backend.RunFrames(30);
  }
  zolt::RatingRequestHandler* Popup() {
    return backend.engine().PersistentScene().FindComponent<zolt::RatingRequestHandler>();
  }
  // Clicks one of the popup's buttons and lets it close.
  void Answer(engine::Button* (zolt::RatingRequestHandler::*button)() const) {
    zolt::RatingRequestHandler* popup = Popup();
    ASSERT_NE(popup, nullptr);
    (popup->*button)()->onClick.Invoke();
    backend.RunFrames(90);
  }
  void Later(TimeSpan span) { DeviceClock::Advance(span); }
  int LastStamp() { return engine::Settings::GetInt("last_request_rating"); }

  engine::HeadlessBackend backend{{"", 1, false}};
  std::shared_ptr<platform::UrlRecorder> urls = std::make_shared<platform::UrlRecorder>();
  zolt::RatingSystem rating;
  std::unique_ptr<zolt::RatingSystemRequester> requester;
  std::vector<std::pair<int, Result>> answers;
};

TEST(RatingHourOffsetTest, WholeHoursFromTheOriginTruncatedTowardZero) {
  struct Case {
    DateTime time;
    int hours;
  };
  // The origin is 2019-08-09 00:00. Half an hour before it is -0.5 and becomes 0, and 61 minutes
  // before becomes -1; rounding down would give -1 and -2. The last row spans 29 February 2020,
  // hence 366 days.
  for (const Case& c : std::vector<Case>{{DateTime(2019, 8, 9), 0},
                                         {DateTime(2019, 8, 9, 0, 59, 59), 0},
                                         {DateTime(2019, 8, 10, 1, 0, 0), 25},
                                         {DateTime(2019, 8, 8, 23, 30, 0), 0},
                                         {DateTime(2019, 8, 8, 22, 59, 0), -1},
                                         {DateTime(2020, 8, 9), 366 * 24}}) {
    EXPECT_EQ(zolt::RatingSystem::GetHourOffset(c.time), c.hours) << c.time.ToString("yyyy-MM-dd HH:mm:ss");
  }
}

TEST_F(RatingTest, AFreshInstallPromptsAtTheThirdNormalFooter) {
  Boot();
  Footer();
  Footer();
  EXPECT_EQ(Popup(), nullptr);
  // Nothing is stamped until a prompt really appears, so footers that don't prompt can't start the
  // 24-hour wait.
  EXPECT_FALSE(engine::Settings::HasKey("last_request_rating"));
  Footer();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(engine::Settings::GetInt("request_rating_count"), 1);
  EXPECT_EQ(LastStamp(), zolt::RatingSystem::GetHourOffset(kStart));
  EXPECT_EQ(requester->DailyCount(), 3);
  // A fourth footer while it shows asks again and is stopped by the gate.
  Footer();
  EXPECT_EQ(engine::Settings::GetInt("request_rating_count"), 1);
}

// The 24-hour gate after "next time" or close, in whole hours of the stamp.
TEST_F(RatingTest, NextTimeAndCloseComeBackAfterTwentyFourWholeHours) {
  Boot();
  for (int i = 0; i < 3; ++i) Footer();
  Answer(&zolt::RatingRequestHandler::nextTimeButton);
  EXPECT_EQ(Popup(), nullptr);
  // 23 hours 59 minutes truncate to 23 whole hours, one short of the gate. The extra minute makes
  // it 24, and the next footer prompts.
  Later(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
  Footer();
  EXPECT_EQ(Popup(), nullptr);
  Later(TimeSpan::FromMinutes(1));
  Footer();
  ASSERT_NE(Popup(), nullptr);
  Answer(&zolt::RatingRequestHandler::closeButton);
  Later(TimeSpan::FromHours(24));
  Footer();
  ASSERT_NE(Popup(), nullptr);
  // The first number is the running count of prompts: "next time" answers the first with no, the
  // close button the second with exit. Neither opens a store page.
  EXPECT_EQ(answers, (std::vector<std::pair<int, Result>>{{1, Result::no}, {2, Result::exit}}));
  EXPECT_TRUE(urls->Opened().empty());
}

TEST_F(RatingTest, SureOpensTheStorePageClosesHalfASecondLaterAndSilencesForAThousandDays) {
  Boot();
  for (int i = 0; i < 3; ++i) Footer();
  zolt::RatingRequestHandler* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // Invoked directly rather than through Answer, whose 90 frames would run past the half second
  // being checked. The page opens at the click; the answer event waits for the popup's close.
  popup->sureButton()->onClick.Invoke();
  EXPECT_EQ(urls->Opened(), (std::vector<std::string>{"https://zolt.example/android"}));
  backend.RunFrames(20);  // a third of a second
  EXPECT_TRUE(answers.empty());
  backend.RunFrames(60);
  EXPECT_EQ(answers, (std::vector<std::pair<int, Result>>{{1, Result::yes}}));
  backend.RunFrames(2);
  EXPECT_EQ(Popup(), nullptr);
  // The stamp is put 1000 days ahead. After 999 days the current time is still 24 hours short of
  // it, so the gate holds.
  EXPECT_EQ(LastStamp(), zolt::RatingSystem::GetHourOffset(kStart.AddDays(1000)));
  Later(TimeSpan::FromDays(999));
  Footer();
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RatingTest, TheDailyCountResetsAtStartUpOnlyWhenTheDayOfTheMonthDiffers) {
  Boot();
  Footer();
  Footer();
  // Stands for quitting the app: the next Boot has to get the count from the stored settings.
  requester.reset();
  Later(TimeSpan::FromHours(2));  // the same day
  Boot();
  EXPECT_EQ(requester->DailyCount(), 2);
  requester.reset();
  // The check date is written once: a month later on the same day of the month
  // keeps the count; another day resets it.
  Later(TimeSpan::FromDays(30));
  Boot();
  EXPECT_EQ(requester->DailyCount(), 2);
  requester.reset();
  // 30 days took 15 June to 15 July, the same day number. One more day makes it the 16th, and the
  // count starts over.
  Later(TimeSpan::FromDays(1));
  Boot();
  EXPECT_EQ(requester->DailyCount(), 0);
}

TEST_F(RatingTest, OtherPlatformsNeverPromptAndWriteNothing) {
  platform::DeviceInfo::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  Boot();
  // More than the three footers that bring up the prompt elsewhere, so it is the platform that
  // holds it back.
  for (int i = 0; i < 5; ++i) Footer();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(engine::Settings::HasKey("last_request_rating"));
  EXPECT_FALSE(engine::Settings::HasKey("request_rating_count"));
  platform::DeviceInfo::SetPlatform(platform::RuntimePlatform::IPhonePlayer);
  // The requester is the same one, so the platform is read at the footer and not when the
  // requester is built. One footer is enough because the five before it were counted.
  Footer();
  ASSERT_NE(Popup(), nullptr);
  Popup()->sureButton()->onClick.Invoke();
  EXPECT_EQ(urls->Opened(), (std::vector<std::string>{"https://zolt.example/ios"}));
}

}  // namespace

namespace {

TEST_F(RatingTest, AnUnreadableCheckDateResetsTheCountInsteadOfStoppingTheStart) {
  // Both values are stored before Boot, which reads them. The text names the same day as kStart,
  // so the reset to 0 comes from its unreadable format and not from a change of day. The zero must
  // also be written back to the settings.
  engine::Settings::SetInt("daily_count", 7);
  engine::Settings::SetString("last_rating_check_date", "15/06/2026");
  Boot();
  EXPECT_EQ(requester->DailyCount(), 0);
  EXPECT_EQ(engine::Settings::GetInt("daily_count"), 0);
}

}  // namespace
