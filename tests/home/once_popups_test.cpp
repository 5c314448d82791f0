// Popups shown once: the new-version notice with its thanks, the help pages with
// their markers per version, and what a help popup reports when it goes away.
#include <gtest/gtest.h>

#include <string>

#include "engine/settings/SettingsStore.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/time/VersionManager.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/screen/HelpPopup.h"
#include "home/screen/HelpPopupTemplate.h"
#include "home/screen/OncePopupInterrupter.h"
#include "home/screen/OncePopups.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "tests/home/daily_support.h"
#include "tests/support/LastActivity.h"

namespace {

using testsupport::Activity;
using testsupport::LastActivity;
using zolt::UserActivityActionId;

// Holds a frame with three popups, the notice and two helps, plus fake currencies and a fresh
// activity logger. Steps are built on that frame and asked or run directly, without the queue that
// would normally call them.
class OncePopupsTest : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  OncePopupsTest() {
    AddPopup("notice", [this](engine::GameObject& go) {
      notice = &go.AddComponent<zolt::UpdateNoticePopup>(&currencies, &coin);
    });
    for (int pages : {1, 3}) {
      // Gives "help1" with one page and "help3" with three. Both use the same open and close
      // events, so only the reported value tells where a help was left.
      const std::string id = "help" + std::to_string(pages);
      zolt::HelpPopupContent c;
      for (int i = 0; i < pages; ++i) c.pageKeys.push_back("help_page");
      c.openEventId = UserActivityActionId::OPEN_COLLECTION_HELP;
      c.closeEventId = UserActivityActionId::CLOSE_COLLECTION_HELP;
      table.Add(id, zolt::HelpPopupTemplate(c));
    }
    // The logger keeps state outside the fixture, so it is reset before a new one is added and
    // again in the destructor; otherwise one test's activities could be read by the next.
    zolt::UserActivityEventLogger::ResetForTests();
    root->AddChild("Loggers").AddComponent<zolt::UserActivityEventLogger>();
    Step();
  }
  ~OncePopupsTest() override { zolt::UserActivityEventLogger::ResetForTests(); }

  // Puts each step on a child object of its own and passes the frame as the first constructor
  // argument; the arguments given here follow it.
  template <typename T, typename... A>
  T& Make(A&&... a) {
    return root->AddChild("Step").AddComponent<T>(frame, std::forward<A>(a)...);
  }
  // Runs a step to the popup's close; the popup is the top one.
  void RunAndClose(zolt::UIScreenInterrupter& step) {
    // Interrupt() has to stay pending while the popup is open and finish once it is closed; the 30
    // frames leave time for the closing. A fatal assertion in this helper ends only the helper,
    // not the test that called it.
    engine::Task<> task = step.Interrupt();
    Step();
    ASSERT_FALSE(task.IsDone());
    frame->CloseTopPopup();
    Step(30);
    EXPECT_TRUE(task.IsDone());
  }

  recordstest::FakeCurrencyManager currencies;
  Korvi::Currency::CurrencyType coin{"Coin", "coin"};
  zolt::UpdateNoticePopup* notice = nullptr;
};

// Due means that the stored version is below 1.9.0 and the running one has reached it. Versions
// compare number by number: 1.10.0 lies past 1.9.0, though as plain text it would sort before it.
TEST_F(OncePopupsTest, TheNoticeComesOnlyInTheLaunchThatCrossesItsVersion) {
  struct Row {
    const char* what;
    const char* stored;  // the version of the previous launch; null: a fresh install
    const char* running;
    bool due;
  };
  const Row table[] = {
      {"fresh install", nullptr, "1.9.0", false},
      {"update across", "1.8.5", "1.9.0", true},
      {"update past", "1.8.5", "1.10.0", true},
      {"update below", "1.7.0", "1.8.9", false},
      {"already there", "1.9.0", "1.9.1", false},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.what);
    // Clears what the previous row stored. Without this the fresh install row would be the only
    // one sure to start from an empty store, and a row's result could depend on its place in the
    // table.
    engine::Settings::Store().DeleteAll();
    if (r.stored) engine::Settings::SetString(std::string(Korvi::VersionManager::KEY_VERSION), r.stored);
    // Comes after the stored version is written, because the check needs the previous launch's
    // value to compare with the running one.
    Korvi::VersionManager::CheckVersion(r.running);
    auto& step = Make<zolt::UpdateNoticeInterrupter>("notice");
    EXPECT_EQ(step.ShouldInterrupt(), r.due);
    // Each row makes its own step; the frame that follows lets the destruction take effect before
    // the next row.
    run.backend().engine().Destroy(step.gameObject());
    Step();
  }
}

// The gift and the marker belong to the close, not to the opening: both are checked as absent
// while the popup is up and as present afterwards.
TEST_F(OncePopupsTest, TheNoticePaysOnCloseAndIsGivenOnce) {
  engine::Settings::SetString(std::string(Korvi::VersionManager::KEY_VERSION), "1.8.0");
  Korvi::VersionManager::CheckVersion("1.9.0");
  auto& step = Make<zolt::UpdateNoticeInterrupter>("notice");
  ASSERT_TRUE(step.ShouldInterrupt());
  engine::Task<> task = step.Interrupt();
  Step();
  EXPECT_TRUE(currencies.gains.empty());  // nothing before the close
  // The marker's key ends in the notice's version, so a notice for another version would have a
  // marker of its own.
  EXPECT_EQ(engine::Settings::GetInt("update_noticed_1.9.0"), 0);
  frame->CloseTopPopup();
  Step(30);
  EXPECT_TRUE(task.IsDone());
  ASSERT_EQ(currencies.gains.size(), 1u);
  EXPECT_EQ(currencies.gains[0].currency, "coin");
  EXPECT_EQ(currencies.gains[0].amount, 500);
  EXPECT_EQ(currencies.gains[0].actionId, 90001);
  EXPECT_EQ(engine::Settings::GetInt("update_noticed_1.9.0"), 1);
  // The same launch still counts as crossing the version, so it is the marker alone that turns the
  // step down now.
  EXPECT_FALSE(step.ShouldInterrupt());
}

TEST_F(OncePopupsTest, AHelpIsShownOncePerVersion) {
  // The key joins the popup's id, the content version and a suffix: "help1" and 1 give
  // "help1_1_shown". With version 2 the key differs, so the old marker does not hold the revised
  // pages back.
  auto& v1 = Make<zolt::HelpPopupInterrupter>("help1", 1);
  EXPECT_EQ(v1.Key(), "help1_1_shown");
  ASSERT_TRUE(v1.ShouldInterrupt());
  RunAndClose(v1);
  EXPECT_EQ(engine::Settings::GetInt("help1_1_shown"), 1);
  EXPECT_FALSE(v1.ShouldInterrupt());
  // Revised pages are due again for a player who saw the old ones.
  EXPECT_TRUE(Make<zolt::HelpPopupInterrupter>("help1", 2).ShouldInterrupt());
  // A popup the frame does not have is not remembered as shown.
  auto& missing = Make<zolt::HelpPopupInterrupter>("nothing", 1);
  engine::Task<> task = missing.Interrupt();
  Step();
  // The task has to end even though nothing was shown, or a queue waiting on this step would never
  // get past it.
  EXPECT_TRUE(task.IsDone());
  EXPECT_TRUE(missing.ShouldInterrupt());
}

// The close event carries the page the player was on, while the open event carries 0. The popup is
// opened twice to show that the page outlives a close.
TEST_F(OncePopupsTest, AHelpTurnsItsPagesAndTellsWhereItWasLeft) {
  UIPopup* popup = frame->ShowPopup("help3");
  ASSERT_NE(popup, nullptr);
  Step();
  EXPECT_EQ(LastActivity(), (Activity{3110, 0}));
  auto* help = popup->gameObject().GetComponent<zolt::HelpPopup>();
  // "Ok" is active only on the last page; the same button turns the page before that and closes
  // the popup there.
  engine::GameObject* ok = popup->gameObject().FindChild("Panel")->FindChild("Button")->FindChild("Ok");
  EXPECT_EQ(help->TotalPage(), 3);
  EXPECT_FALSE(ok->activeSelf());
  help->OnButtonClicked();
  // Gives the page turn time to finish before the page number is read.
  Step(60);
  EXPECT_EQ(help->CurrentPage(), 2);
  EXPECT_FALSE(ok->activeSelf());
  frame->CloseTopPopup();  // left on page 2
  Step(30);
  EXPECT_EQ(LastActivity(), (Activity{3111, 2}));

  popup = frame->ShowPopup("help3");
  Step();
  // Looked up again from the popup this opening returned, rather than relying on the earlier
  // pointer.
  help = popup->gameObject().GetComponent<zolt::HelpPopup>();
  EXPECT_EQ(help->CurrentPage(), 2);  // the pooled popup is where it was left
  help->OnButtonClicked();
  Step(60);
  EXPECT_EQ(help->CurrentPage(), 3);
  EXPECT_TRUE(ok->activeSelf());
  help->OnButtonClicked();  // the last page's button closes
  Step(30);
  // Closing through the button reports just as closing through the frame does, here with page 3.
  EXPECT_EQ(LastActivity(), (Activity{3111, 3}));

  frame->ShowPopup("help1");
  Step();
  frame->CloseTopPopup();
  Step(30);
  EXPECT_EQ(LastActivity(), (Activity{3111, 0}));  // one page: no page to tell
}

}  // namespace
