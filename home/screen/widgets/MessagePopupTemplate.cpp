#include "home/screen/widgets/MessagePopupTemplate.h"

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/Palette.h"
#include "features/ui/UiParts.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/screen/widgets/MessagePopup.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {

engine::LocalizedText& TextLabel(engine::GameObject& panel, const char* name, engine::Vec2 size, engine::Vec2 pos,
                                 float fontSize, engine::Color color) {
  engine::Text& text = ui::Label(panel, name, size, pos, fontSize, color);
  text.SetWordWrap(true);
  return text.gameObject().AddComponent<engine::LocalizedText>();
}

}  // namespace

engine::Prefab MessagePopupTemplate(bool backKeyCloses) {
  return engine::Prefab("MessagePopup", [backKeyCloses](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({900, 760});
    DailyPaint(go, palette::kPanel, true);
    engine::LocalizedText& title = TextLabel(go, "Title", {820, 120}, {0, 270}, 64, palette::kGold);
    engine::LocalizedText& message = TextLabel(go, "Message", {800, 360}, {0, 30}, 44, palette::kInk);
    engine::Button& ok = DailyTextButton(go, "Ok", {320, 120}, {0, -270}, palette::kGreen, "message_popup_ok");
    if (backKeyCloses) ok.gameObject().AddComponent<BackButton>();
    auto& popup = go.AddComponent<MessagePopup>(&title, &message);
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

}  // namespace zolt
