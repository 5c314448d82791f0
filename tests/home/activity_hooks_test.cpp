// The hooks that turn a control's own notifications into user activities: a
// button's press, a collection cell's tap, a date picked in the daily calendar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/time/DateTime.h"
#include "framework/ui/calendar/Calender.h"
#include "home/dailychallenge/DailyChallenge.h"
#include "home/dailychallenge/DailyChallengeCalenderEventLogger.h"
#include "shell_base/analytics/ButtonEventLogger.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionItemEventLogger.h"
#include "skin_model/model/IntegratedSkin.h"
#include "tests/home/daily_support.h"
#include "tests/support/LastActivity.h"

namespace {

using testsupport::Activity;
using testsupport::LastActivity;
using zolt::UserActivityActionId;

// Adds an activity logger to the rig's object tree for the hooks to report through. The logger
// keeps static state, so it is reset both before and after each test; otherwise one test's
// activity could be read by the next.
class ActivityHooksTest : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  ActivityHooksTest() {
    zolt::UserActivityEventLogger::ResetForTests();
    root->AddChild("Loggers").AddComponent<zolt::UserActivityEventLogger>();
    // Lets the logger wake before a test body sends anything.
    Step();
  }
  ~ActivityHooksTest() override { zolt::UserActivityEventLogger::ResetForTests(); }
  // Something that is certainly not what a hook would send.
  static void Mark() { zolt::UserActivityEventLogger::LogActivity(UserActivityActionId::HOME, 99); }
};

TEST_F(ActivityHooksTest, AButtonPressSendsTheSubIdCurrentAtThatMoment) {
  engine::GameObject& go = Child("Rank");
  go.AddComponent<engine::Image>();
  auto& button = go.AddComponent<engine::Button>();
  auto& hook = go.AddComponent<zolt::ButtonEventLogger>(UserActivityActionId::CLICK_RANK, 7);
  Step();
  engine::PointerEventData press;
  button.OnPointerDown(press);
  EXPECT_EQ(LastActivity(), (Activity{3501, 7}));
  // Changed after the hook is already attached. The next press must carry 9, which shows that the
  // sub id is read when the press happens and not when the hook is set up.
  hook.SetSubId(9);
  button.OnPointerDown(press);
  EXPECT_EQ(LastActivity(), (Activity{3501, 9}));
  // A control that cannot be pressed is never selected.
  Mark();
  button.SetInteractable(false);
  // Mark's activity reads back as 3003 with 99. If it is still the last one after this press, the
  // hook stayed silent.
  button.OnPointerDown(press);
  EXPECT_EQ(LastActivity(), (Activity{3003, 99}));
}

TEST_F(ActivityHooksTest, ACollectionCellSendsItsSkinOnceItHasOne) {
  engine::GameObject& go = Child("Cell");
  // Empty parts are enough here, since the test uses just the cell's click and its OnInitialized
  // event.
  auto& cell = go.AddComponent<zolt::CollectionItem>(zolt::CollectionItem::Parts{});
  go.AddComponent<zolt::CollectionItemEventLogger>(UserActivityActionId::CLICK_SKIN);
  Step();
  Mark();
  cell.Click();  // no skin yet: nothing to tell
  EXPECT_EQ(LastActivity(), (Activity{3003, 99}));
  // The skin's id, 12, is what the hook must send as the sub id.
  auto skin = std::make_shared<zolt::IntegratedSkin>(12, "forest", zolt::SkinTier::Normal);
  cell.OnInitialized.Invoke(skin);
  cell.OnInitialized.Invoke(skin);  // a second initialisation adds no second report
  cell.Click();
  EXPECT_EQ(LastActivity(), (Activity{3106, 12}));
  int clicks = 0;
  // The name is tested first, so std::get runs only on "user_activity" events, whose first
  // parameter is the action id as an int64_t. Each match adds 1. A hook that attached itself again
  // on the second OnInitialized would make this 2 for a single click.
  for (const auto& e : platform::Analytics::RecentEvents())
    clicks += e.name == "user_activity" && std::get<int64_t>(e.parameters[0].value) == 3106;
  EXPECT_EQ(clicks, 1);
}

TEST_F(ActivityHooksTest, ADatePickedInTheDailyCalendarSendsItsDate) {
  engine::GameObject& screenGo = Child("Daily");
  screenGo.SetActive(false);  // the screen itself is not needed awake
  auto& screen = screenGo.AddComponent<zolt::DailyChallenge>(zolt::DailyChallenge::Parts{});
  auto& calender = Child("Calender").AddComponent<Calender>();
  // The hook watches two objects: the screen tells it when to start and the calendar supplies the
  // dates.
  Child("Hook").AddComponent<zolt::DailyChallengeCalenderEventLogger>(&screen, &calender);
  Step();
  Mark();
  calender.OnDateSelected.Invoke(Korvi::DateTime(2027, 1, 31));  // before the screen set up: nothing
  EXPECT_EQ(LastActivity(), (Activity{3003, 99}));
  // From here on picked dates are reported. The same date is sent before and after, so the
  // screen's initialisation is the sole difference between the two outcomes.
  screen.OnInitialized.Invoke();
  calender.OnDateSelected.Invoke(Korvi::DateTime(2027, 1, 31));
  // The date is packed into one number as year, month and day: 2027 * 10000 + 1 * 100 + 31 =
  // 20270131.
  EXPECT_EQ(LastActivity(), (Activity{3403, 20270131}));
  const auto e = platform::Analytics::LastEvent("user_activity");
  // Stops the test here if no event was recorded, since the next lines dereference the optional.
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(std::get<std::string>(e->parameters[1].value), "click_date");
  EXPECT_EQ(std::get<std::string>(e->parameters[3].value), "0");
}

}  // namespace
