// Debug mode: the hidden gesture and its code popup, the access code, the date
// override, the debug canvas and the objects that follow the flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/records/DebugModeSettings.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/time/KorviDateTime.h"
#include "shell/debug/DebugAccessCode.h"
#include "shell/debug/DebugCanvas.h"
#include "shell/debug/DebugPopup.h"
#include "shell/debug/DebugPopupController.h"
#include "shell/debug/DisableIfNotDebugMode.h"
#include "shell/debug/TodayOverrider.h"
#include "shell/debug/TurnOffDebugMode.h"
#include "tests/framework/save_test_support.h"
#include "tests/framework/ui_test_support.h"

namespace {

using engine::LogLevel;

// The tests' own code and its digest; the shipped digest's code is known to no test.
constexpr const char* kCode = "Tst-code-01";
// It must change together with kCode, since the matching tests compare the two. It has 64 hex
// digits and ends in f5, which the parsing test relies on when it swaps in F5.
constexpr const char* kDigest = "4a19177515d86dcfa517f22a9e0bc97bb00153b86b3d6c6c969fbf03ca80d5f5";

// A content folder of the test's own whose settings file holds kDigest; the
// shipped folder is in force again afterwards.
class OwnContent {
 public:
  // The folder is made first because an ofstream does not create missing directories. The
  // temporary stream closes at the end of its statement, so the file is complete before the loader
  // is pointed at it.
  OwnContent() {
    std::filesystem::create_directories(dir.path() / "debug");
    std::ofstream(dir.path() / zolt::DebugAccessCode::kContentFile) << R"({"accessCodeSha256": ")" << kDigest << "\"}\n";
    engine::ContentLoader::SetRoot(dir.path().string());
  }
  // The body runs before the dir member is destroyed, so the loader has left the folder by then.
  ~OwnContent() { engine::ContentLoader::SetRoot(""); }
  // Static, so it reads from whatever root is in force. Call it only while an OwnContent is alive,
  // or it loads some other setting.
  static zolt::DebugAccessCode Load() {
    return zolt::DebugAccessCode::Load(engine::ContentLoader::LoadJson(zolt::DebugAccessCode::kContentFile));
  }
  zolt_test::TempDir dir;
};

TEST(DebugAccessCodeTest, TheSettingIsParsedAndOnlyTheCodeMatches) {
  OwnContent content;
  const zolt::DebugAccessCode code = OwnContent::Load();
  // The comparison covers the whole text and its case: a lower-case t, a missing last digit and a
  // trailing space each make it fail.
  struct Case {
    const char* typed;
    bool matches;
  } cases[] = {{kCode, true},          {"tst-code-01", false}, {"Tst-code-0", false},
               {"Tst-code-01 ", false}, {"", false},           {"Tst-code-02", false}};
  for (const Case& c : cases) EXPECT_EQ(code.Matches(c.typed), c.matches) << c.typed;

  // The first 62 digits plus "F5" give the same digest with its last two digits in upper case,
  // which has to be accepted.
  EXPECT_TRUE(zolt::DebugAccessCode::FromDigestHex(std::string(kDigest).substr(0, 62) + "F5"));
  // In turn: 63 digits, 65 digits, 64 characters with a g that is not hex, and nothing.
  for (std::string bad : {std::string(kDigest).substr(1), std::string(kDigest) + "0", std::string(63, 'a') + "g",
                          std::string()})
    EXPECT_FALSE(zolt::DebugAccessCode::FromDigestHex(bad)) << bad;

  EXPECT_TRUE(zolt::DebugAccessCode::IsWellFormed("a1b2c3d4e5!"));
  EXPECT_FALSE(zolt::DebugAccessCode::IsWellFormed("a1b2c3 4e5!"));
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, 4e5
  // would become part of the escape.
  EXPECT_FALSE(zolt::DebugAccessCode::IsWellFormed("a1b2c3\x7f" "4e5!"));
}

TEST(DebugAccessCodeTest, TheShippedSettingLoadsAndABadOneNamesItsField) {
  // The shipped file is a digest, and not of the tests' code.
  EXPECT_FALSE(zolt::DebugAccessCode::Load(engine::ContentLoader::LoadJson(zolt::DebugAccessCode::kContentFile))
                   .Matches(kCode));
  try {
    // The name "debug.json" is only the label passed to ParseJson. The error has to carry it along
    // with the field name, so that a bad setting can be found from the message alone.
    zolt::DebugAccessCode::Load(engine::ContentLoader::ParseJson(R"({"accessCodeSha256": "Tst-code-01"})", "debug.json"));
    FAIL() << "a code in the clear is refused";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("accessCodeSha256"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("debug.json"), std::string::npos) << e.what();
  }
}

TEST(TodayOverriderTest, ReadsSixDigitsAsADate) {
  using Korvi::DateTime;
  // Only the first six characters count, read as year, month and day, with the year in the 2000s:
  // "991231" is 2099. The day is checked against the real calendar, so 240229 passes and 250229
  // does not. A sign is no digit, so "-60105" fails although it is six characters long.
  struct Case {
    const char* text;
    std::optional<DateTime> date;
  } cases[] = {{"260105", DateTime(2026, 1, 5)},  {"260105xyz", DateTime(2026, 1, 5)}, {"240229", DateTime(2024, 2, 29)},
               {"991231", DateTime(2099, 12, 31)}, {"260230", std::nullopt},          {"250229", std::nullopt},
               {"261301", std::nullopt},           {"260100", std::nullopt},          {"26015", std::nullopt},
               {"2601a5", std::nullopt},           {"-60105", std::nullopt},          {"", std::nullopt}};
  for (const Case& c : cases) {
    const auto got = zolt::TodayOverrider::Parse(c.text);
    EXPECT_EQ(got.has_value(), c.date.has_value()) << c.text;
    // A mismatch in presence was reported just above. Ticks are compared only when both sides hold
    // a date, so an empty optional is never dereferenced.
    if (got && c.date) {
      EXPECT_EQ(got->Ticks(), c.date->Ticks()) << c.text;
    }
  }
}

TEST(TodayOverriderTest, OverridesTheGameDateOrWarnsAndChangesNothing) {
  engine::HeadlessBackend backend({"", 1, false});
  // The override is static, so it is cleared on entry and again at the end. The date kept in
  // `before` is therefore the one without an override.
  Korvi::KorviDateTime::ClearOverrideForTests();
  auto& go = backend.engine().CreateObject("Overrider");
  auto& field = engine::InputField::Create(go, "date", {400, 100}, 40);
  auto& overrider = go.AddComponent<zolt::TodayOverrider>();
  overrider.inputField = &field;
  const Korvi::DateTime before = Korvi::KorviDateTime::Today();

  engine::LogCapture log;
  field.SetText("260230");
  overrider.Override();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Override Failed :: Invalid Format"));
  EXPECT_EQ(Korvi::KorviDateTime::Today().Ticks(), before.Ticks());

  field.SetText("260105");
  overrider.Override();
  EXPECT_EQ(Korvi::KorviDateTime::Today().Ticks(), Korvi::DateTime(2026, 1, 5).Ticks());
  // The count is still the one from the bad text, so the good date added no warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  Korvi::KorviDateTime::ClearOverrideForTests();
}

// A frame with the code popup and a button that carries the gesture.
class GestureRig : public uitest::UiRig {
 public:
  // As a member it is built before the constructor body runs, so the code loaded there for the
  // controller comes from the test's own digest.
  OwnContent content;
  GestureRig() {
    // With the key gone, Stored() gives its fallback of -1 until something writes the flag. That
    // separates "nothing stored" from a stored 0.
    engine::Settings::DeleteKey(zolt::DebugModeSettings::kDebugFlagKey);
    zolt::DebugModeSettings::Bind(false);
    AddScreen("home");
    // The builder runs when the popup is created, and only then are field and okButton set. Use
    // them after checking PopupOpen(). It captures `this`, so the rig must stay where it was
    // built.
    table.Add(zolt::DebugPopup::kPopupId, engine::Prefab("DebugPopup", [this](engine::GameObject& go) {
                engine::RectTransform::Ensure(go).SetSizeDelta({800, 500});
                go.AddComponent<engine::Image>();
                auto& popup = go.AddComponent<zolt::DebugPopup>();
                popup.inputField = field = &engine::InputField::Create(go, "code", {600, 100}, 40);
                auto& ok = go.AddChild("ok");
                engine::RectTransform::Ensure(ok).SetSizeDelta({200, 100});
                ok.AddComponent<engine::Image>();
                popup.okButton = okButton = &ok.AddComponent<engine::Button>();
              }));
    auto& carrier = Child(*root, "Logo");
    button = &carrier.AddComponent<engine::Button>();
    controller = &carrier.AddComponent<zolt::DebugPopupController>();
    controller->button = button;
    // The code is given to the controller before Activate, as is the button, so the controller is
    // fully wired by then.
    controller->accessCode = std::make_shared<const zolt::DebugAccessCode>(OwnContent::Load());
    Activate();
  }
  ~GestureRig() { zolt::DebugModeSettings::Shutdown(); }

  // Clicks with `gapFrames` frames between them.
  void Clicks(int n, int gapFrames = 3) {
    for (int i = 0; i < n; ++i) {
      button->onClick.Invoke();
      // The gap also follows the last click. The default of three frames stays well inside the
      // half-second delay.
      backend.RunFrames(gapFrames);
    }
  }
  bool PopupOpen() const { return popups->OpenCount() > 0; }
  int Stored() const { return engine::Settings::GetInt(zolt::DebugModeSettings::kDebugFlagKey, -1); }

  engine::Button* button = nullptr;
  zolt::DebugPopupController* controller = nullptr;
  engine::InputField* field = nullptr;
  engine::Button* okButton = nullptr;
};

TEST(DebugGestureTest, FiveQuickClicksOpenThePopupAndAPauseStartsTheCountAgain) {
  GestureRig rig;
  rig.Clicks(4);
  EXPECT_FALSE(rig.PopupOpen());
  rig.backend.RunFrames(40);  // longer than the half-second delay
  // If the pause did not reset the count, this click would be the fifth and open the popup.
  // Instead it is the first of a new run: 1, then 3 more make 4, and one more makes 5.
  rig.Clicks(1);
  EXPECT_FALSE(rig.PopupOpen());
  rig.Clicks(3);
  EXPECT_FALSE(rig.PopupOpen()) << "four clicks since the pause";
  rig.Clicks(1);
  EXPECT_TRUE(rig.PopupOpen());
  // The count is back at zero once the popup opens, so the next gesture needs five clicks again.
  EXPECT_EQ(rig.controller->counter, 0);
}

TEST(DebugGestureTest, TheAnswerStoresTheFlagAndQuitsAndClosingWithoutOkDoesNothing) {
  // OK with an empty or wrong code stores 0 and still quits. Closing the popup stores nothing even
  // though the right code was typed, so only OK counts as an answer.
  struct Case {
    const char* typed;
    bool pressOk;
    int stored;  // -1: nothing stored
    bool quits;
  } cases[] = {{kCode, true, 1, true}, {"", true, 0, true}, {"wrong-code!", true, 0, true}, {kCode, false, -1, false}};
  for (const Case& c : cases) {
    GestureRig rig;
    rig.Clicks(5);
    // This has to stop the test, since rig.field is null until the popup has been built.
    ASSERT_TRUE(rig.PopupOpen()) << c.typed;
    rig.field->SetText(c.typed);
    if (c.pressOk) rig.okButton->onClick.Invoke();
    else rig.frame->CloseTopPopup();
    rig.backend.RunFrames(30);
    EXPECT_EQ(rig.Stored(), c.stored) << c.typed << " ok=" << c.pressOk;
    EXPECT_EQ(rig.engine().quitRequested(), c.quits) << c.typed << " ok=" << c.pressOk;
    // After either way of closing, the controller must not keep a pointer to the popup.
    EXPECT_EQ(rig.controller->debugPopup, nullptr);
  }
}

// The engine is a member and so is up before the body stores the flag and binds the settings. The
// destructor unbinds them, so two rigs must not be alive at once; the tests keep each in its own
// scope or loop round.
struct FlagRig {
  explicit FlagRig(bool on) : backend({"", 1, false}) {
    engine::Settings::SetInt(zolt::DebugModeSettings::kDebugFlagKey, on ? 1 : 0);
    zolt::DebugModeSettings::Bind(false);
  }
  ~FlagRig() { zolt::DebugModeSettings::Shutdown(); }
  engine::HeadlessBackend backend;
};

TEST(DebugCanvasTest, GoneWhileOffElseOpenedByTheKeyOrFourFingers) {
  {
    FlagRig rig(false);
    rig.backend.engine().CreateObject("DebugCanvas").AddComponent<zolt::DebugCanvas>();
    rig.backend.RunFrames(2);
    // With the flag off the whole object is removed, not just its panel hidden.
    EXPECT_EQ(rig.backend.engine().ActiveScene().Find("DebugCanvas"), nullptr);
  }
  // Exactly four touches count: three and five are listed to catch a looser comparison.
  struct Case {
    int touches;
    bool keyD;
    bool opens;
  } cases[] = {{0, true, true}, {4, false, true}, {3, false, false}, {5, false, false}, {1, false, false}};
  for (const Case& c : cases) {
    FlagRig rig(true);
    auto& go = rig.backend.engine().CreateObject("DebugCanvas");
    auto& canvas = go.AddComponent<zolt::DebugCanvas>();
    canvas.debuggingPanel = &go.AddChild("Panel");
    rig.backend.RunFrames(2);
    // The test never hides the panel itself, so the canvas must have done so in the first frames.
    EXPECT_FALSE(canvas.debuggingPanel->activeSelf());
    rig.backend.SetTouchCount(c.touches);
    if (c.keyD) rig.backend.PressKey(engine::Key::D);
    rig.backend.RunFrames(1);
    EXPECT_EQ(canvas.debuggingPanel->activeSelf(), c.opens) << c.touches << " touches, D " << c.keyD;
  }
}

TEST(DebugFlagFollowersTest, TheSwitchOffButtonHidesFollowersAtOnceWithoutQuitting) {
  {
    FlagRig rig(true);
    auto& follower = rig.backend.engine().CreateObject("DebugOnly");
    follower.AddComponent<zolt::DisableIfNotDebugMode>();
    auto& off = rig.backend.engine().CreateObject("TurnOff");
    auto& button = off.AddComponent<engine::Button>();
    off.AddComponent<zolt::TurnOffDebugMode>();
    rig.backend.RunFrames(1);
    EXPECT_TRUE(follower.activeSelf());
    button.onClick.Invoke();
    // No frame runs after the click, so the follower has to react to the change of the flag itself
    // rather than to a later update.
    EXPECT_FALSE(follower.activeSelf());
    EXPECT_EQ(engine::Settings::GetInt(zolt::DebugModeSettings::kDebugFlagKey, -1), 0);
    EXPECT_FALSE(rig.backend.engine().quitRequested());
  }
  FlagRig rig(false);
  auto& hidden = rig.backend.engine().CreateObject("DebugOnly");
  hidden.AddComponent<zolt::DisableIfNotDebugMode>();
  // No frame has run here either: the object is already off when AddComponent returns.
  EXPECT_FALSE(hidden.activeSelf());
}

}  // namespace
