// The profile popup: editing the name (an emptied name keeps the old one), the
// random name saved at once, and the activities of its opening and closing.
#include <gtest/gtest.h>

#include <string>

#include "core/records/PlayerInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/profile/ProfilePopup.h"
#include "home/profile/ProfilePopupTemplate.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "tests/home/daily_support.h"
#include "tests/support/LastActivity.h"

namespace {

using testsupport::Activity;
using testsupport::LastActivity;

// The constructor hands the frame a recipe for a popup with just a name field, a marker image and
// a dice button. The recipe stores the built component in `popup`, which stays null until it has
// run, so a test shows the popup before it calls the helpers below.
class ProfilePopupTest : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  ProfilePopupTest() {
    // The player record is a shared instance, so it is reset here and again in the destructor to
    // keep a name from leaking between tests.
    zolt::PlayerInfo::ResetInstance();
    zolt::PlayerInfo::Instance().ChangeName("Kim");
    AddPopup(zolt::ProfilePopup::kId, [this](engine::GameObject& go) {
      zolt::ProfilePopup::Parts p;
      p.nameInputField = &engine::InputField::Create(go, "Name", {500, 100}, 50);
      p.toggleImage = &go.AddChild("Marker").AddComponent<engine::Image>();
      p.randomNicknameButton = &go.AddChild("Dice").AddComponent<engine::Button>();
      // Stands in for the random draw with the first or last index: for a bound of 5 it gives 0,
      // or 4 once `last` is true. The flag is read at each draw, so a test can flip it while the
      // popup is open.
      p.draw = [this](int bound) { return last ? bound - 1 : 0; };
      popup = &go.AddComponent<zolt::ProfilePopup>(std::move(p));
    });
    zolt::UserActivityEventLogger::ResetForTests();
    root->AddChild("Loggers").AddComponent<zolt::UserActivityEventLogger>();
    Step();
  }
  ~ProfilePopupTest() override {
    zolt::UserActivityEventLogger::ResetForTests();
    zolt::PlayerInfo::ResetInstance();
  }
  engine::InputField& Field() { return *popup->gameObject().GetComponentInChildren<engine::InputField>(); }
  bool MarkerClickable() {
    return popup->gameObject().FindChild("Marker")->GetComponent<engine::Image>()->raycastTarget();
  }
  // Takes the field through a whole edit. The popup gets a frame after each focus change, and its
  // marker must take clicks only while the field is being edited.
  void Edit(const std::string& text) {
    Field().ActivateInputField();
    Step();
    EXPECT_TRUE(MarkerClickable());
    Field().SetText(text);
    Field().DeactivateInputField();
    Step();
    EXPECT_FALSE(MarkerClickable());
  }

  zolt::ProfilePopup* popup = nullptr;
  bool last = false;
};

TEST_F(ProfilePopupTest, OpeningShowsTheNameAndEditingSavesItUnlessEmptied) {
  frame->ShowPopup(zolt::ProfilePopup::kId);
  Step(2);
  EXPECT_EQ(LastActivity(), (Activity{3801, 0}));
  EXPECT_EQ(Field().text(), "Kim");
  EXPECT_FALSE(MarkerClickable());

  // Ending an edit with no text must restore the field as well as leave the record alone.
  Edit("");
  EXPECT_EQ(Field().text(), "Kim");
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name(), "Kim");
  Edit("Neo");
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name(), "Neo");

  frame->CloseTopPopup();
  Step(30);
  EXPECT_EQ(LastActivity(), (Activity{3802, 0}));
}

TEST_F(ProfilePopupTest, ARandomNameIsSavedAtOnceAndReachesBothListsEnds) {
  frame->ShowPopup(zolt::ProfilePopup::kId);
  Step(2);
  EXPECT_EQ(popup->GetRandomName(), "Best Ant");
  last = true;
  EXPECT_EQ(popup->GetRandomName(), "Wild Soup");
  Field().ActivateInputField();  // still in the field
  Step();
  // No frame runs between the click and the checks, so the name must be saved within the click
  // itself, even with the field still active.
  popup->gameObject().FindChild("Dice")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name(), "Wild Soup");
  EXPECT_EQ(Field().text(), "Wild Soup");
}

// Two of the template's three arguments are null, and the popup must still open, with the default
// name and a gold count of 0.
TEST(ProfilePopupTemplate, OpensOverTheRecordsItHas) {
  dailytest::FrameRig rig;
  zolt::PlayerInfo::ResetInstance();
  zolt::DailyChallengeRecord::ResetInstance();
  rig.table.Add(zolt::ProfilePopup::kId,
                zolt::ProfilePopupTemplate(nullptr, nullptr, &zolt::DailyChallengeRecord::Instance()));
  UIPopup* popup = rig.frame->ShowPopup(zolt::ProfilePopup::kId);
  ASSERT_NE(popup, nullptr);
  rig.Step(2);
  EXPECT_EQ(popup->gameObject().GetComponentInChildren<engine::InputField>()->text(), zolt::PlayerInfo::kDefaultName);
  EXPECT_EQ(popup->gameObject().FindChild("Gold")->FindChild("Count")->GetComponent<engine::Text>()->text(), "0");
  rig.frame->CloseTopPopup();
  rig.Step(30);
  zolt::PlayerInfo::ResetInstance();
}

}  // namespace
