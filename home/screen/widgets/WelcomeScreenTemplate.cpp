#include "home/screen/widgets/WelcomeScreenTemplate.h"

#include <string>

#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"

namespace zolt {

namespace {
constexpr int kNameLimit = 12;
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
  // A plain light page under the black labels; it also keeps touches off what is behind.
  engine::GameObject& backdrop = root.AddChild("Backdrop");
  engine::RectTransform::Ensure(backdrop).StretchToParent();
  backdrop.AddComponent<engine::Image>().SetColor(engine::Color::White());

  WelcomeScreen::Parts p;
  p.hello = &Label(root, "Hello", {0, 100}, 96, "welcome_hello");
  p.niceToMeetYou = &Label(root, "NiceToMeetYou", {0, -20}, 72, "welcome_nice_to_meet_you");
  p.whatsYourName = &Label(root, "WhatsYourName", {0, 0}, 80, "welcome_whats_your_name");
  p.welcome = &Label(root, "Welcome", {0, 80}, 88, nullptr);
  p.to = &Label(root, "To", {0, -20}, 72, "welcome_to");

  p.inputField = &engine::InputField::Create(root, "Input", {760, 130}, 72);
  p.inputField->SetCharacterLimit(kNameLimit);
  p.inputRect = &engine::RectTransform::Ensure(p.inputField->gameObject());
  p.inputRect->SetAnchoredPosition({0, -40});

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
