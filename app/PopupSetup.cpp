#include "app/PopupSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/PopupManager.h"
#include "framework/ui/popup/UIPopupTable.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/screen/widgets/MessagePopup.h"
#include "shell/boot/LoadingScreen.h"

namespace app {

namespace {

constexpr const char* kObjectName = "PopupManager";
constexpr engine::Color kPanel{0.16f, 0.18f, 0.28f, 1};
constexpr engine::Color kInk{0.95f, 0.95f, 1, 1};
constexpr engine::Color kGold{0.98f, 0.74f, 0.2f, 1};
constexpr engine::Color kGreen{0.25f, 0.72f, 0.38f, 1};

// The popups of the app's own frame (the table outlives the layer with its object).
class AppPopups : public engine::Component {
 public:
  UIPopupTable table;
  PopupLayer* layer = nullptr;
};

engine::LocalizedText& TextLabel(engine::GameObject& panel, const char* name, engine::Vec2 size, engine::Vec2 pos,
                                 float fontSize, engine::Color color) {
  engine::Text& text = zolt::ui::Label(panel, name, size, pos, fontSize, color);
  text.SetWordWrap(true);
  return text.gameObject().AddComponent<engine::LocalizedText>();
}

// A title, a message and OK; only OK closes it, so a forced update is read.
engine::Prefab MessagePopupTemplate() {
  return engine::Prefab("MessagePopup", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({900, 760});
    zolt::DailyPaint(go, kPanel, true);
    engine::LocalizedText& title = TextLabel(go, "Title", {820, 120}, {0, 270}, 64, kGold);
    engine::LocalizedText& message = TextLabel(go, "Message", {800, 360}, {0, 30}, 44, kInk);
    engine::Button& ok = zolt::DailyTextButton(go, "Ok", {320, 120}, {0, -270}, kGreen, "message_popup_ok");
    auto& popup = go.AddComponent<zolt::MessagePopup>(&title, &message);
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

}  // namespace

void SetUpPopups(engine::Engine& engine) {
  engine::GameObject& root = engine.PersistentScene().CreateObject(kObjectName);
  // Over the loading overlay, which covers the whole boot.
  root.AddComponent<engine::Canvas>().SetSortingOrder(zolt::LoadingScreen::kSortingOrder + 100);
  engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
  auto& popups = root.AddComponent<AppPopups>();
  popups.table.Add("message", MessagePopupTemplate());
  UIFrame& frame = root.AddComponent<UIFrame>();

  engine::GameObject& windows = root.AddChild("Windows");
  engine::RectTransform::Ensure(windows).StretchToParent();
  engine::GameObject& layerGo = root.AddChild("Popups");
  engine::RectTransform::Ensure(layerGo).StretchToParent();
  popups.layer = &layerGo.AddComponent<PopupLayer>();
  engine::GameObject& pool = root.AddChild("Pool");
  engine::RectTransform::Ensure(pool).StretchToParent();
  popups.layer->SetPoolParent(&pool);
  popups.layer->SetPopupTable(&popups.table);
  frame.SetPopupLayer(popups.layer);

  root.AddComponent<PopupManager>().SetParts(&engine::RectTransform::Ensure(windows), popups.layer);
}

PopupLayer* AppPopupLayer(engine::Engine& engine) {
  engine::GameObject* root = engine.PersistentScene().Find(kObjectName);
  AppPopups* popups = root ? root->GetComponent<AppPopups>() : nullptr;
  return popups ? popups->layer : nullptr;
}

}  // namespace app
