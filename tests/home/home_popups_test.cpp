// The confirmation and message popups and the buttons that open, close and link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "home/screen/widgets/ConfirmationPopup.h"
#include "home/screen/widgets/LinkButton.h"
#include "platform/device/UrlRecorder.h"
#include "home/screen/widgets/MessagePopup.h"
#include "home/screen/widgets/OpenClosableButton.h"

namespace {

class HomePopups : public ::testing::Test {
 protected:
  engine::Engine& engine() { return backend.engine(); }
  engine::Button& MakeButton(const char* name) { return engine().CreateObject(name).AddComponent<engine::Button>(); }
  engine::HeadlessBackend backend{{"", 1, false}};
};

// The members are built in the order they are declared: the popup needs the group and the button,
// and the group needs popupGo. The backend in the base class exists before them all. Reordering
// these lines would pass references to objects not yet made.
class Confirmation : public HomePopups {
 protected:
  engine::GameObject& popupGo = engine().CreateObject("Confirm");
  KorviCorp::UI::UIElementGroup& group = popupGo.AddComponent<KorviCorp::UI::UIElementGroup>();
  engine::Button& confirm = MakeButton("Yes");
  zolt::ConfirmationPopup& popup = popupGo.AddComponent<zolt::ConfirmationPopup>(&group, &confirm);
  int confirmed = 0;
};

TEST_F(Confirmation, ConfirmingRunsTheHandlersOnceAndCloses) {
  auto sub = popup.OnConfirm.Subscribe([this] { ++confirmed; });
  confirm.Click();  // closed: ignored, and the handler stays for the next opening
  EXPECT_EQ(confirmed, 0);

  popup.Open();
  EXPECT_TRUE(popup.IsOpen());
  // Opening is a transition. IsOpen is true at once, but the group needs frames to reach full
  // progress.
  backend.RunFrames(30);
  EXPECT_FLOAT_EQ(group.Progress(), 1.0f);
  confirm.Click();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(popup.IsOpen());
  // Closing switches the group off within the click itself; no frame has run since.
  EXPECT_FALSE(group.IsOn());

  // The close forgot the handler: the next opener's confirm runs only its own.
  popup.Open();
  confirm.Click();
  // The count stays at 1 although sub is still held, so it is the popup that drops its handlers on
  // closing.
  EXPECT_EQ(confirmed, 1);
}

TEST_F(Confirmation, CancelForgetsTheHandlersAndADisabledPopupIgnoresItsButton) {
  auto sub = popup.OnConfirm.Subscribe([this] { ++confirmed; });
  popup.Open();
  // Closing without a confirm clears the handlers too, so a cancelled request cannot run at the
  // next opening.
  popup.Close();
  popup.Open();
  confirm.Click();
  EXPECT_EQ(confirmed, 0);

  auto again = popup.OnConfirm.Subscribe([this] { ++confirmed; });
  // The click above closed the popup again, so it needs a new opening. The handler was added
  // before it, which shows that opening keeps handlers and closing clears them.
  popup.Open();
  popup.SetEnabled(false);
  confirm.Click();
  EXPECT_EQ(confirmed, 0);
  // A disabled popup ignores the click without closing, so its handler is still there for the
  // click after enabling.
  EXPECT_TRUE(popup.IsOpen());
  popup.SetEnabled(true);
  confirm.Click();
  EXPECT_EQ(confirmed, 1);
}

TEST_F(Confirmation, OpenAndCloseButtonsDriveThePopupOnTheirObject) {
  engine::Button& open = MakeButton("Open");
  engine::Button& close = MakeButton("Close");
  // The bindings are given just a button and find the popup on the object they share with it, so
  // they must be added to popupGo.
  auto& opener = popupGo.AddComponent<zolt::OpenByButton>(&open);
  popupGo.AddComponent<zolt::CloseByButton>(&close);
  backend.Step();
  open.Click();
  EXPECT_TRUE(popup.IsOpen());
  close.Click();
  EXPECT_FALSE(popup.IsOpen());

  // Relinked, only the new button opens; a disabled binding hears nothing.
  engine::Button& other = MakeButton("Other");
  // Relinking has to let go of the old button as well as take the new one; the next click on the
  // old one proves it.
  opener.LinkButton(&other);
  open.Click();
  EXPECT_FALSE(popup.IsOpen());
  other.Click();
  EXPECT_TRUE(popup.IsOpen());
  popup.Close();
  opener.SetEnabled(false);
  other.Click();
  EXPECT_FALSE(popup.IsOpen());
  // The link is cleared while the binding is disabled, so enabling it must not hook up the button
  // it had before.
  opener.LinkButton(nullptr);
  opener.SetEnabled(true);
  other.Click();
  EXPECT_FALSE(popup.IsOpen());
  // Zero listeners shows that the binding really let go and does not merely ignore the click.
  EXPECT_EQ(other.onClick.listenerCount(), 0u);
}

TEST_F(HomePopups, LinkButtonOpensItsAddressOnClick) {
  platform::UrlRecorder opened;
  auto& go = engine().CreateObject("Help");
  auto& button = go.AddComponent<engine::Button>();
  // The recorder takes the place of the device's browser, so a click leaves an entry to compare.
  auto& link = go.AddComponent<zolt::LinkButton>("https://help.example.org/zolt", opened);
  backend.Step();
  button.Click();
  EXPECT_EQ(opened.Opened(), (std::vector<std::string>{"https://help.example.org/zolt"}));
  // Removes just the link component. The button lives on, so the click below would reach a
  // listener left behind.
  engine().Destroy(link);
  backend.Step();
  button.Click();  // the link is gone; the button stays harmless
  EXPECT_EQ(opened.Opened().size(), 1u);
}

TEST_F(HomePopups, MessagePopupShowsTheBagsTitleAndMessage) {
  auto& go = engine().CreateObject("Message");
  auto& titleGo = go.AddChild("Title");
  auto& title = titleGo.AddComponent<engine::Text>();
  auto& titleKey = titleGo.AddComponent<engine::LocalizedText>();
  auto& bodyGo = go.AddChild("Body");
  auto& body = bodyGo.AddComponent<engine::Text>();
  auto& bodyKey = bodyGo.AddComponent<engine::LocalizedText>();
  // The popup is given the localized components, not the texts. It sets their keys, and they write
  // what is shown.
  auto& popup = go.AddComponent<zolt::MessagePopup>(&titleKey, &bodyKey);

  auto bag = UIProperties::Get();
  bag->Set("title", "msg.network_title");
  bag->Set("message", "msg.network_body");
  popup.Open(bag);
  EXPECT_EQ(titleKey.key(), "msg.network_title");
  EXPECT_EQ(body.text(), "msg.network_body");  // no locale loaded: the key itself
  popup.Close();

  // A later message without a title does not keep the old one.
  auto next = UIProperties::Get();
  next->Set("message", "msg.saved");
  // A number under the title's name counts as no title, so the text is cleared instead of showing
  // 7 or the earlier title.
  next->Set("title", 7);
  popup.Open(next);
  EXPECT_EQ(title.text(), "");
  EXPECT_EQ(bodyKey.key(), "msg.saved");
}

}  // namespace
