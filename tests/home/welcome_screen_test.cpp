// The first-run welcome sequence, played headless on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/records/PlayerInfo.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/ui/Canvas.h"
#include "framework/save/SaveManager.h"
#include "home/screen/widgets/WelcomeScreen.h"
#include "home/screen/widgets/WelcomeScreenTemplate.h"
#include "tests/engine/TestSupport.h"

namespace {

// Plays the welcome sequence on a clock that moves only when a test steps it, so waits, fades and
// holds can be checked to fractions of a second. The fixture builds the screen on a bare canvas,
// and Play starts the sequence as a task. Tests push it on with frames, taps and typed text, then
// read label state, part scale and PlayerInfo. That record is shared by the whole process, so the
// fixture resets it on both sides of each test.
constexpr engine::Vec2 kCenter{540, 960};

class WelcomeSequence : public ::testing::Test {
 protected:
  WelcomeSequence() {
    Korvi::Save::SaveManager::Initialize();
    zolt::PlayerInfo::ResetInstance();
    auto& canvas = backend.engine().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    screen = &zolt::CreateWelcomeScreen(canvas);
  }
  ~WelcomeSequence() override {
    // Runs before the members are destroyed, so pending saves finish while the temporary folder
    // still exists.
    Korvi::Save::SaveManager::WaitForPendingWrites();
    zolt::PlayerInfo::ResetInstance();
  }

  // Dereferences the lookup unchecked, so a name passed here must exist under the screen.
  engine::GameObject& Part(const std::string& name) { return *screen->gameObject().FindChild(name); }
  engine::Text& Label(const std::string& name) { return *Part(name).GetComponent<engine::Text>(); }
  float Scale(const std::string& name) { return Part(name).transform().localScale().x; }
  // Turns seconds into 10 ms frames. Rounding matters because a product such as 4.3 * 100 may land
  // just under 430, and a plain cast would then drop a frame.
  void RunFor(double seconds) { backend.RunFrames(static_cast<int>(std::lround(seconds * 100)), 10); }
  void Tap(engine::Vec2 canvasPoint) {
    backend.PointerDown(canvasPoint);
    backend.Step(10);
    backend.PointerUp();
    backend.Step(10);
  }
  // Adds the part's local offset to the canvas centre, which gives a tap point only for parts
  // whose parent sits at that centre.
  engine::Vec2 At(const std::string& name) {
    engine::Vec3 p = Part(name).transform().localPosition();
    return kCenter + engine::Vec2{p.x, p.y};
  }
  // To the end of the second part: the name box is up and the OK button waits.
  void PlayToTheNameBox() {
    play = screen->Play();
    RunFor(4.3);
    ASSERT_TRUE(Part("Input").activeSelf());
    ASSERT_TRUE(Part("OkButton").activeSelf());
  }
  void Type(const std::string& s) {
    backend.TypeText(s);
    backend.Step(10);
  }

  testsupport::TempDir dir;
  // Declared after the folder and before the task, so destruction runs task, backend, folder.
  engine::HeadlessBackend backend{{dir.path(), 7}};
  zolt::WelcomeScreen* screen = nullptr;
  engine::Task<> play;
};

TEST_F(WelcomeSequence, StartsWithEverythingHidden) {
  for (const char* label : {"Hello", "NiceToMeetYou", "WhatsYourName", "Welcome", "To"})
    EXPECT_FALSE(Label(label).enabled()) << label;
  for (const char* part : {"Input", "OkButton", "Title", "GameStartButton"})
    EXPECT_FALSE(Part(part).activeSelf()) << part;
}

TEST_F(WelcomeSequence, GreetingMovesOnAfterItsHoldWithoutATouch) {
  play = screen->Play();
  RunFor(1.0);
  EXPECT_TRUE(Label("Hello").enabled());
  EXPECT_FALSE(Label("WhatsYourName").enabled());
  // 0.5 s wait, 0.75 s delay and 0.5 s fade, then 1.5 s of hold.
  RunFor(2.15);
  EXPECT_FALSE(Label("WhatsYourName").enabled());
  RunFor(0.2);
  EXPECT_TRUE(Label("WhatsYourName").enabled());
}

TEST_F(WelcomeSequence, ATouchMovesTheGreetingOnAtOnce) {
  play = screen->Play();
  RunFor(1.8);  // the greeting has faded in
  Tap(kCenter);
  backend.Step(10);
  EXPECT_TRUE(Label("WhatsYourName").enabled());
  EXPECT_NEAR(Label("Hello").alpha(), 1, 0.1);  // fading out from here
}

TEST_F(WelcomeSequence, OkButtonShowsOnlyForANonEmptyName) {
  PlayToTheNameBox();
  Tap(At("Input"));
  RunFor(1.0);
  EXPECT_FALSE(screen->okButtonShown());
  // The button is already active here, so its scale, not its active flag, tells whether it shows.
  EXPECT_EQ(Scale("OkButton"), 0);
  Type("Jo");
  RunFor(0.4);
  EXPECT_TRUE(screen->okButtonShown());
  EXPECT_NEAR(Scale("OkButton"), 1, 1e-3);
  backend.PressKey(engine::Key::Backspace);
  backend.PressKey(engine::Key::Backspace);
  backend.Step(10);
  RunFor(0.4);
  EXPECT_FALSE(screen->okButtonShown());
  EXPECT_NEAR(Scale("OkButton"), 0, 1e-3);
}

TEST_F(WelcomeSequence, APressOnTheShrinkingOkButtonIsNotTaken) {
  PlayToTheNameBox();
  Tap(At("Input"));
  Type("J");
  RunFor(0.4);
  engine::Vec2 ok = At("OkButton");
  backend.PressKey(engine::Key::Backspace);
  backend.Step(10);
  Tap(ok);  // still near full size
  RunFor(1.0);
  EXPECT_FALSE(zolt::PlayerInfo::Instance().Initialized());
  EXPECT_FALSE(Label("Welcome").enabled());
}

TEST_F(WelcomeSequence, TypedNameBecomesThePlayersAndIsWelcomed) {
  PlayToTheNameBox();
  Tap(At("Input"));
  Type("\xEA\xB9\x80");  // a Hangul name
  RunFor(0.4);
  Tap(At("OkButton"));
  EXPECT_TRUE(zolt::PlayerInfo::Instance().Initialized());
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name(), "\xEA\xB9\x80");
  RunFor(0.6);
  EXPECT_EQ(Label("Welcome").text(), "Welcome \xEA\xB9\x80,");
  EXPECT_TRUE(Part("Title").activeSelf());
  RunFor(4.3);  // the welcome, its moves, the title art and the start button
  EXPECT_NEAR(Part("Welcome").transform().localPosition().y, zolt::WelcomeScreen::kWelcomeY, 1e-3);
  EXPECT_NEAR(Part("To").transform().localPosition().y, zolt::WelcomeScreen::kToY, 1e-3);
  EXPECT_NEAR(Scale("GameStartButton"), 1, 1e-3);
  // The sequence stays pending until the start button is tapped, however long the welcome has been
  // up.
  EXPECT_FALSE(play.IsDone());
  Tap(At("GameStartButton"));
  RunFor(0.6);
  EXPECT_TRUE(play.IsDone());
  EXPECT_FALSE(play.IsFaulted());
  EXPECT_NEAR(Label("Welcome").alpha(), 0, 1e-3);
}

}  // namespace
