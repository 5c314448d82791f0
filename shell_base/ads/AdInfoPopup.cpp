/*
 * Builds the notice popup and lets callers replace its message. The template's builder creates the
 * dim, the panel, the label and the close button, then connects them to the component on the root
 * object. The default message comes from a LocalizedText beside the label, and a caller's own text
 * has to remove that component before it is set. Showing and hiding just toggle the root object,
 * so one instance can serve many times.
 */
#include "shell_base/ads/AdInfoPopup.h"

#include "engine/core/Engine.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell_base/ads/AdsTexts.h"

namespace zolt {

namespace {
engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos) {
  engine::GameObject& go = parent.AddChild(name);
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}
}  // namespace

engine::Prefab AdInfoPopup::DefaultTemplate() {
  return engine::Prefab("AdInfoPopup", [](engine::GameObject& go) {
    go.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::GameObject& dim = go.AddChild("dim");
    engine::RectTransform::Ensure(dim).StretchToParent();
    dim.AddComponent<engine::Image>().SetColor(engine::Color(0, 0, 0, 0.6f));
    engine::GameObject& panel = Box(go, "panel", {880, 560}, {0, 0});
    panel.AddComponent<engine::Image>().SetColor(engine::Color(0.96f, 0.96f, 0.98f));
    engine::GameObject& message = Box(panel, "message", {800, 300}, {0, 80});
    auto& text = message.AddComponent<engine::Text>();
    text.SetWordWrap(true);
    message.AddComponent<engine::LocalizedText>().Set(AdsTexts::kNotAvailable);
    text.SetFontSize(44);
    text.SetColor(engine::Color(0.15f, 0.15f, 0.2f));
    text.SetRichText(true);
    text.SetRaycastTarget(false);
    engine::GameObject& close = Box(panel, "close_button", {320, 120}, {0, -190});
    close.AddComponent<engine::Image>().SetColor(engine::Color(0.3f, 0.55f, 0.95f));
    auto& button = close.AddComponent<engine::Button>();
    engine::GameObject& closeLabel = close.AddChild("label");
    engine::RectTransform::Ensure(closeLabel).StretchToParent();
    auto& closeText = closeLabel.AddComponent<engine::Text>();
    closeLabel.AddComponent<engine::LocalizedText>().Set(AdsTexts::kInfoClose);
    closeText.SetFontSize(52);
    closeText.SetRaycastTarget(false);
    // Added after the children because it needs the finished label, and before the listener below,
    // which needs the popup.
    auto& popup = go.AddComponent<AdInfoPopup>();
    popup.SetMessageText(&text);
    // The capture refers to the component itself and not to a local copy, so it stays valid after
    // this builder returns.
    button.onClick.AddListener([&popup] { popup.Hide(); });
  });
}

// Leaves the message as it stands: the default at first, later the last text given to Show(info).
void AdInfoPopup::Show() { gameObject().SetActive(true); }

void AdInfoPopup::Show(const std::string& info) {
  if (engine::Text* label = _messageText.get()) {
    // A caller's own text replaces the default message until the next Show(info).
    if (auto* key = label->gameObject().GetComponent<engine::LocalizedText>()) {
      // Done before SetText, so the localized message is not left in place to compete with the
      // caller's text. Once the component is destroyed, later calls skip this block.
      key->Clear();
      if (engine::Engine* e = engine::Engine::Current()) e->Destroy(*key);
    }
    label->SetText(info);
  }
  Show();
}

void AdInfoPopup::Hide() { gameObject().SetActive(false); }

}  // namespace zolt
