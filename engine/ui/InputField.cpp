#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

EventSystem* Events() {
  Engine* e = Engine::Current();
  return e ? e->FindExtension<EventSystem>() : nullptr;
}
}  // namespace

size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Prefix(const std::string& s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    if (seen == count) return s.substr(0, i);
    ++seen;
  }
  return s;
}

void Utf8PopBack(std::string& s) {
  while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}

InputField& InputField::Create(GameObject& parent, const std::string& name, Vec2 size, float fontSize) {
  const Color ink{0, 0, 0, 1};
  GameObject& go = parent.AddChild(name);
  RectTransform::Ensure(go).SetSizeDelta(size);
  go.AddComponent<Image>().SetColor({0.93f, 0.93f, 0.95f, 1});
  auto& field = go.AddComponent<InputField>();

  GameObject& textGo = go.AddChild("Text");
  const float margin = fontSize * 0.4f;
  RectTransform::Ensure(textGo).StretchToParent({margin, 0}, {-margin, 0});
  auto& text = textGo.AddComponent<Text>();
  text.SetFontSize(fontSize);
  text.SetColor(ink);
  text.SetAlignment(TextAnchor::MiddleLeft);

  GameObject& caretGo = textGo.AddChild("Caret");
  RectTransform::Ensure(caretGo).SetSizeDelta({std::max(2.0f, fontSize / 14), fontSize * 1.1f});
  auto& caret = caretGo.AddComponent<Image>();
  caret.SetColor(ink);

  field.SetTextComponent(&text);
  field.SetCaret(&caret);
  return field;
}

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(const std::string& text, bool notify) {
  std::string cut = characterLimit_ > 0 ? Utf8Prefix(text, static_cast<size_t>(characterLimit_)) : text;
  if (cut == text_) return;
  text_ = std::move(cut);
  ShowText();
  blinkStart_ = Time::unscaledTime();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  text_component_.Reset(text);
  if (text) {
    text->SetRichText(false);  // what a player types is never markup
    text->SetRaycastTarget(false);
  }
  ShowText();
}

void InputField::SetCaret(Graphic* caret) {
  caret_.Reset(caret);
  if (!caret) return;
  caret->SetRaycastTarget(false);
  RectTransform& rt = caret->rectTransform();
  rt.SetAnchors({0, 0.5f}, {0, 0.5f});
  PlaceCaret();
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  float since = Time::unscaledTime() - blinkStart_;
  return static_cast<int>(since / kCaretBlinkSeconds) % 2 == 0;
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (EventSystem* es = Events()) es->SetFocused(this);
  if (Engine* e = Engine::Current()) e->input().SetTextInputWanted(true);
  focused_ = true;
  blinkStart_ = Time::unscaledTime();
  PlaceCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (EventSystem* es = Events(); es && es->focused() == this) es->SetFocused(nullptr);
  // Another field may have taken the keyboard already.
  if (EventSystem* es = Events(); !es || !es->focused())
    if (Engine* e = Engine::Current()) e->input().SetTextInputWanted(false);
  PlaceCaret();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  EventSystem* es = Events();
  if (es && es->focused() != this) {
    DeactivateInputField();
    return;
  }
  if (Engine* e = Engine::Current()) TakeTyped(e->input().inputString());
}

void InputField::TakeTyped(const std::string& typed) {
  std::string edited = text_;
  bool done = false;
  for (size_t i = 0; i < typed.size() && !done; ++i) {
    unsigned char c = static_cast<unsigned char>(typed[i]);
    if (c == '\b') {
      Utf8PopBack(edited);
    } else if (c == '\n' || c == '\r') {
      done = true;
    } else if (c < 0x20 || c == 0x7F) {
      // other control characters are not text
    } else {
      size_t end = i + 1;
      while (end < typed.size() && IsContinuation(static_cast<unsigned char>(typed[end]))) ++end;
      if (characterLimit_ == 0 || Utf8Length(edited) < static_cast<size_t>(characterLimit_))
        edited.append(typed, i, end - i);
      i = end - 1;
    }
  }
  SetText(edited);
  if (done) DeactivateInputField();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  PlaceCaret();
}

void InputField::ShowText() {
  if (Text* t = text_component_.get()) t->SetText(text_);
}

void InputField::PlaceCaret() {
  Graphic* caret = caret_.get();
  if (!caret) return;
  bool visible = caretVisible();
  if (caret->enabled() != visible) caret->SetEnabled(visible);
  if (!visible) return;
  float x = 0;
  if (Text* t = text_component_.get()) {
    float width = t->PreferredSize().x;
    float box = t->rectTransform().rect().w;
    switch (t->alignment()) {
      case TextAnchor::UpperCenter:
      case TextAnchor::MiddleCenter:
      case TextAnchor::LowerCenter:
        x = (box + width) / 2;
        break;
      case TextAnchor::UpperRight:
      case TextAnchor::MiddleRight:
      case TextAnchor::LowerRight:
        x = box;
        break;
      default:
        x = width;
        break;
    }
  }
  RectTransform& rt = caret->rectTransform();
  // Clear of the last glyph.
  x += rt.rect().w / 2 + 2;
  rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
}

}  // namespace engine
