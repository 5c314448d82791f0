/*
 * Drives input fields through a scripted backend and checks both their state and the events they
 * raise. Tests queue text, keys or taps, a backend step lets the engine handle them as one frame,
 * and the assertions then read the field. Listeners write value changes and ends of editing to one
 * shared log, so a comparison of the whole log proves order and also that nothing else fired.
 * Focus is gained by a tap or by a direct call, and the engine's wish for text input has to follow
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// First base: the log outlives the engine, whose teardown still ends editing.
struct Logged {
  Log log;
};

// Bases are destroyed in reverse order and after the members of this class. A log declared here as
// a member would be gone while the fixture still raises end events into it.
class UiInputField : public Logged, public uitest::UiFixture, public ::testing::Test {
 protected:
  // Canvas position of a box whose anchored position is {0, 0}; add a box's offset to get its tap
  // point, so {0, 300} is tapped at {540, 1260}.
  static constexpr Vec2 kCenter{540, 960};

  // The listeners copy the name because the parameter ends with this call while they live on with
  // the field.
  InputField& MakeField(const std::string& name, Vec2 center) {
    auto& field = InputField::Create(*canvasGo, name, {400, 100}, 48);
    RectTransform::Ensure(field.gameObject()).SetAnchoredPosition(center);
    field.onValueChanged.AddListener([this, name](const std::string& t) { log.push_back(name + ":" + t); });
    field.onEndEdit.AddListener([this, name](const std::string& t) { log.push_back(name + " end:" + t); });
    return field;
  }
  // The whole string is handled in one frame, so it gives at most one change event however many
  // characters it has.
  void Type(const std::string& s) {
    backend.TypeText(s);
    backend.Step();
  }
  void Press(Key k) {
    backend.PressKey(k);
    backend.Step();
  }
  bool TextInputWanted() { return engine().input().textInputWanted(); }
};

TEST_F(UiInputField, TypesOnlyWhileFocusedAndReturnEndsEditing) {
  InputField& field = MakeField("name", {0, 0});
  backend.Step();
  Type("ignored");
  EXPECT_EQ(field.text(), "");
  EXPECT_FALSE(TextInputWanted());

  Tap(kCenter);  // a click gives it the keyboard
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(TextInputWanted());
  Type("Ki");
  Type("m");
  EXPECT_EQ(field.text(), "Kim");
  EXPECT_EQ(field.textComponent()->text(), "Kim");
  Press(Key::Return);
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(TextInputWanted());
  Type("x");
  // "Ki" is one entry because it came in one frame; the text typed before and after focus left no
  // trace.
  EXPECT_EQ(log, (Log{"name:Ki", "name:Kim", "name end:Kim"}));
}

TEST_F(UiInputField, BackspaceRemovesOneCodePoint) {
  InputField& field = MakeField("name", {0, 0});
  field.ActivateInputField();
  // Seven bytes but three code points, so the first backspace has to remove three bytes and leave
  // four.
  Type("A\xED\x95\x9C\xEA\xB8\x80");  // A, two Hangul syllables of three bytes each
  Press(Key::Backspace);
  EXPECT_EQ(field.text(), "A\xED\x95\x9C");
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(field.text(), "");
  Press(Key::Backspace);  // nothing left: no change, no event
  EXPECT_EQ(log, (Log{"name:A\xED\x95\x9C\xEA\xB8\x80", "name:A\xED\x95\x9C", "name:A", "name:"}));
}

TEST_F(UiInputField, EditsOfOneFrameApplyInOrder) {
  InputField& field = MakeField("name", {0, 0});
  field.ActivateInputField();
  Type("ab\bc\ndropped");  // return ends editing: what follows it is not typed
  // The backspace takes the b before c arrives, and the log shows only the final "ac", not the
  // steps between.
  EXPECT_EQ(field.text(), "ac");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(log, (Log{"name:ac", "name end:ac"}));
}

TEST_F(UiInputField, CharacterLimitCountsCodePoints) {
  InputField& field = MakeField("name", {0, 0});
  field.SetCharacterLimit(3);
  field.ActivateInputField();
  // The literal is split because a hex escape swallows following hex digits: b, c and d would join
  // \x9C.
  Type("\xED\x95\x9C" "bcd");
  EXPECT_EQ(field.text(), "\xED\x95\x9C" "bc");
  field.SetText("wxyz");
  EXPECT_EQ(field.text(), "wxy");
  field.SetCharacterLimit(2);  // a lower limit cuts the text there
  EXPECT_EQ(field.text(), "wx");
}

TEST_F(UiInputField, OneFieldFocusedAndAPressElsewhereEndsEditing) {
  InputField& a = MakeField("a", {0, 300});
  InputField& b = MakeField("b", {0, -300});
  auto& button = ImageBox(*canvasGo, "button", {0, 700}, {100, 100}).gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  a.ActivateInputField();
  b.ActivateInputField();  // takes the keyboard from a
  Type("x");
  EXPECT_FALSE(a.isFocused());
  EXPECT_EQ(b.text(), "x");
  EXPECT_TRUE(TextInputWanted());

  Tap(kCenter + Vec2{0, 700});  // the button still gets its click
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.isFocused());
  EXPECT_FALSE(TextInputWanted());
  Tap(kCenter + Vec2{0, 300});  // pressing a field keeps its focus through the click
  EXPECT_TRUE(a.isFocused());
  // Losing the keyboard to b ends a's editing even with nothing typed, hence "a end:" with empty
  // text. Gaining focus logs nothing, so the last tap adds no entry.
  EXPECT_EQ(log, (Log{"a end:", "b:x", "b end:x"}));
}

TEST_F(UiInputField, DisablingEndsEditing) {
  InputField& field = MakeField("name", {0, 0});
  field.ActivateInputField();
  Type("a");
  field.gameObject().SetActive(false);
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(TextInputWanted());
  EXPECT_EQ(log, (Log{"name:a", "name end:a"}));
}

TEST_F(UiInputField, CaretBlinksAfterTheTextWhileFocused) {
  InputField& field = MakeField("name", {0, 0});
  backend.Step();
  Graphic& caret = *field.caret();
  EXPECT_FALSE(caret.enabled());
  field.ActivateInputField();
  backend.Step();
  EXPECT_TRUE(caret.enabled());
  // Only the direction of the move is tested against this position, so the test doesn't depend on
  // glyph widths.
  float emptyX = caret.rectTransform().anchoredPosition().x;
  Type("WWW");
  EXPECT_GT(caret.rectTransform().anchoredPosition().x, emptyX);
  // Step takes milliseconds; one blink period flips the caret once.
  backend.Step(InputField::kCaretBlinkSeconds * 1000);
  EXPECT_FALSE(caret.enabled());
  backend.Step(InputField::kCaretBlinkSeconds * 1000);
  EXPECT_TRUE(caret.enabled());
  Type("a");  // typing shows it at once
  backend.Step(InputField::kCaretBlinkSeconds * 1000 - 50);
  EXPECT_TRUE(caret.enabled());
  field.DeactivateInputField();
  backend.Step();
  EXPECT_FALSE(caret.enabled());
}

}  // namespace
