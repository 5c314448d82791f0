#pragma once
#include <string>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// A one-line text box. A click on it (or ActivateInputField from code) gives it the
// keyboard; while focused it takes the frame's typed text: characters are added at
// the end, a backspace removes the last character (one code point, so a Hangul
// syllable goes whole) and return ends editing. The text shows in its text
// component (plain, never markup) and a caret graphic blinks after it while it is
// focused. One field is focused at a time; a press elsewhere ends editing.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  static constexpr float kCaretBlinkSeconds = 0.5f;

  // The usual look under `parent`: a light box of `size` (its RectTransform and
  // Image on the field's object), the text left-aligned inside it and a thin caret.
  static InputField& Create(GameObject& parent, const std::string& name, Vec2 size, float fontSize);

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit); onValueChanged runs when it changed.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  // At most this many characters (code points); 0 is no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  Text* textComponent() const { return text_component_.get(); }
  void SetTextComponent(Text* text);
  // A child of the text component's object, placed at the end of the text.
  Graphic* caret() const { return caret_.get(); }
  void SetCaret(Graphic* caret);
  bool caretVisible() const;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Every change of the text, with the new text.
  UiEvent<const std::string&> onValueChanged;
  // Editing ended (return, a press elsewhere, focus taken or the field disabled).
  UiEvent<const std::string&> onEndEdit;

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Set(const std::string& text, bool notify);
  void TakeTyped(const std::string& typed);
  void ShowText();
  void PlaceCaret();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  float blinkStart_ = 0;
  ComponentRef<Text> text_component_;
  ComponentRef<Graphic> caret_;
};

// UTF-8 helpers of the field, also for callers that count what a player typed.
size_t Utf8Length(const std::string& s);
// The first `count` code points.
std::string Utf8Prefix(const std::string& s, size_t count);
// Without its last code point.
void Utf8PopBack(std::string& s);

}  // namespace engine
