/*
 * Describes the popup as a function that fills an object: a frame, two localized labels and an OK
 * button, then the MessagePopup that gets the labels and is closed by the button.
 */
#include "home/screen/widgets/MessagePopupTemplate.h"

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"
#include "home/screen/widgets/MessagePopup.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {

engine::LocalizedText& TextLabel(engine::GameObject& panel, const char* name, engine::Vec2 pos, engine::Vec2 size,
                                 style::Font font, engine::Color color) {
  engine::Text& text = style::Label(panel, name, pos, size, font, color);
  text.SetWordWrap(true);
  // MessagePopup fills the label through this component, which sits on the same object as the
  // Text.
  return text.gameObject().AddComponent<engine::LocalizedText>();
}

}  // namespace

engine::Prefab MessagePopupTemplate(bool backKeyCloses) {
  // The flag is captured by value because the function outlives this call.
  return engine::Prefab("MessagePopup", [backKeyCloses](engine::GameObject& go) {
    style::PopupFrame(go, {900, 760});
    engine::LocalizedText& title =
        TextLabel(go, "Title", {0, 270}, {820, 120}, style::Font::Title, style::color::kAccent);
    engine::LocalizedText& message =
        TextLabel(go, "Message", {0, 30}, {800, 340}, style::Font::Body, style::color::kText);
    engine::Button& ok = *style::MakeButton(go, "Ok", {0, -270}, {320, 120},
                                            {.kind = style::ButtonKind::Primary, .key = "message_popup_ok",
                                             .font = style::Font::Heading})
                              .button;
    if (backKeyCloses) ok.gameObject().AddComponent<BackButton>();
    // Comes after the labels because it takes them in its constructor, and before the click
    // handler, which needs a reference to it.
    auto& popup = go.AddComponent<MessagePopup>(&title, &message);
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

}  // namespace zolt
