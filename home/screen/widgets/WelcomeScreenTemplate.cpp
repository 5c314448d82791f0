/*
 * Builds the welcome screen's objects in code and collects pointers to them in a
 * WelcomeScreen::Parts. The component is added to the root last, once Parts is filled, and takes
 * over from there. The small helpers above the builder fix the look of the labels and the two
 * buttons, so the builder mostly decides names, positions and text keys.
 */
#include "home/screen/widgets/WelcomeScreenTemplate.h"

#include <string>

#include "engine/text/LocalizedText.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Image.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {
constexpr int kNameLimit = 12;

// The box is 1000 wide and 1.4 times the font's size tall, so it grows with the type size. A null
// key is allowed and passed on as it is.
engine::Text& Line(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, style::Font font,
                   const char* key) {
  return style::Label(parent, name.c_str(), pos, {1000, style::SizeOf(font) * 1.4f}, font, style::color::kText, key);
}

engine::Button& StartButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                            const char* key) {
  return *style::MakeButton(parent, name, pos, size,
                            {.kind = style::ButtonKind::Primary, .key = key, .font = style::Font::Title})
              .button;
}
}  // namespace

WelcomeScreen& CreateWelcomeScreen(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("WelcomeScreen");
  engine::RectTransform::Ensure(root).StretchToParent();
  // The home's own background; it also keeps touches off what is behind.
  engine::GameObject& backdrop = root.AddChild("Backdrop");
  engine::RectTransform::Ensure(backdrop).StretchToParent();
  backdrop.AddComponent<engine::Image>().SetColor(style::color::kBackground);

  WelcomeScreen::Parts p;
  p.hello = &Line(root, "Hello", {0, 100}, style::Font::Title, "welcome_hello");
  p.niceToMeetYou = &Line(root, "NiceToMeetYou", {0, -20}, style::Font::Title, "welcome_nice_to_meet_you");
  // This line, the one before it and "To" sit at y 0, -20 and -20, so they would overlap if shown
  // together.
  p.whatsYourName = &Line(root, "WhatsYourName", {0, 0}, style::Font::Title, "welcome_whats_your_name");
  // Gets no text key, unlike its neighbours, so its wording does not come from this function.
  p.welcome = &Line(root, "Welcome", {0, 80}, style::Font::Title, nullptr);
  p.to = &Line(root, "To", {0, -20}, style::Font::Title, "welcome_to");

  p.inputField = &engine::InputField::Create(root, "Input", {760, 130}, style::type::kTitle);
  p.inputField->SetCharacterLimit(kNameLimit);
  // Relies on InputField::Create having put an Image on the same object. The cast only drops
  // const; the pointer still shares ownership of the sprite.
  p.inputField->gameObject().GetComponent<engine::Image>()->SetSprite(
      std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(style::radius::kMedium)));
  p.inputRect = &engine::RectTransform::Ensure(p.inputField->gameObject());
  p.inputRect->SetAnchoredPosition({0, -40});

  p.okButton = &StartButton(root, "OkButton", {0, -260}, {320, 140}, "welcome_ok");

  engine::GameObject& title = style::Box(root, "Title", {0, 300}, {900, 300});
  // The group sits on the box around the logo, so it covers the whole logo at once.
  p.tesselCanvas = &title.AddComponent<engine::CanvasGroup>();
  style::MakeLogo(title, "Logo", {0, 0}, style::kLogoBlock);

  p.gameStartButton = &StartButton(root, "GameStartButton", {0, -560}, {560, 200}, "welcome_start");

  return root.AddComponent<WelcomeScreen>(p);
}

}  // namespace zolt
