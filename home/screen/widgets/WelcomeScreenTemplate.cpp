#include "home/screen/widgets/WelcomeScreenTemplate.h"

#include <string>

#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"

namespace zolt {

namespace {
const engine::Color kBox{0.93f, 0.93f, 0.95f, 1};
const engine::Color kButton{0.2f, 0.55f, 0.95f, 1};
const engine::Color kTitle{0.16f, 0.18f, 0.28f, 1};

engine::RectTransform& Rect(engine::GameObject& go, engine::Vec2 pos, engine::Vec2 size) {
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, float fontSize,
                    const char* key) {
  engine::GameObject& go = parent.AddChild(name);
  Rect(go, pos, {1000, fontSize * 1.4f});
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(engine::Color{0, 0, 0, 1});
  text.SetRaycastTarget(false);
  if (key) go.AddComponent<engine::LocalizedText>().Set(key);
  return text;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                           engine::Vec2 size, const char* key) {
  engine::GameObject& go = parent.AddChild(name);
  Rect(go, pos, size);
  go.AddComponent<engine::Image>().SetColor(kButton);
  auto& button = go.AddComponent<engine::Button>();
  engine::Text& text = Label(go, "Text", {0, 0}, 64, key);
  text.SetColor(engine::Color::White());
  return button;
}
}  // namespace

WelcomeScreen& CreateWelcomeScreen(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("WelcomeScreen");
  engine::RectTransform::Ensure(root).StretchToParent();

  WelcomeScreen::Parts p;
  p.hello = &Label(root, "Hello", {0, 100}, 96, "welcome_hello");
  p.niceToMeetYou = &Label(root, "NiceToMeetYou", {0, -20}, 72, "welcome_nice_to_meet_you");
  p.whatsYourName = &Label(root, "WhatsYourName", {0, 0}, 80, "welcome_whats_your_name");
  p.welcome = &Label(root, "Welcome", {0, 80}, 88, nullptr);
  p.to = &Label(root, "To", {0, -20}, 72, "welcome_to");

  engine::GameObject& input = root.AddChild("Input");
  p.inputRect = &Rect(input, {0, -40}, {760, 130});
  input.AddComponent<engine::Image>().SetColor(kBox);
  p.inputField = &input.AddComponent<engine::InputField>();
  p.inputField->SetCharacterLimit(12);
  engine::GameObject& typed = input.AddChild("Text");
  Rect(typed, {0, 0}, {700, 110});
  auto& typedText = typed.AddComponent<engine::Text>();
  typedText.SetFontSize(72);
  typedText.SetColor(engine::Color{0, 0, 0, 1});
  typedText.SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::GameObject& caret = typed.AddChild("Caret");
  Rect(caret, {0, 0}, {5, 80});
  auto& caretImage = caret.AddComponent<engine::Image>();
  caretImage.SetColor(engine::Color{0, 0, 0, 1});
  p.inputField->SetTextComponent(&typedText);
  p.inputField->SetCaret(&caretImage);

  p.okButton = &TextButton(root, "OkButton", {0, -260}, {300, 130}, "welcome_ok");

  engine::GameObject& title = root.AddChild("Title");
  Rect(title, {0, 300}, {900, 300});
  p.tesselCanvas = &title.AddComponent<engine::CanvasGroup>();
  engine::Text& titleText = Label(title, "Text", {0, 0}, 200, nullptr);
  titleText.SetText("ZOLT");
  titleText.SetColor(kTitle);

  p.gameStartButton = &TextButton(root, "GameStartButton", {0, -560}, {560, 200}, "welcome_start");

  return root.AddComponent<WelcomeScreen>(p);
}

}  // namespace zolt
