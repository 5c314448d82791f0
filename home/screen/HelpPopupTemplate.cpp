#include "home/screen/HelpPopupTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/screen/HelpPopup.h"

namespace zolt {

namespace {
constexpr engine::Color kPanel{0.16f, 0.18f, 0.28f, 1};
constexpr engine::Color kInk{0.95f, 0.95f, 1, 1};
constexpr engine::Color kGold{0.98f, 0.74f, 0.2f, 1};
constexpr engine::Color kGreen{0.25f, 0.72f, 0.38f, 1};
constexpr engine::Vec2 kPage{820, 420};
}  // namespace

engine::Prefab HelpPopupTemplate(HelpPopupContent content) {
  return engine::Prefab("HelpPopup", [content](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::GameObject& panel = ui::Box(go, "Panel", {900, 860}, {0, 0});
    DailyPaint(panel, kPanel, true);
    if (!content.titleKey.empty()) ui::Label(panel, "Title", {820, 100}, {0, 330}, 60, kGold, content.titleKey.c_str());

    engine::GameObject& pager = ui::Box(panel, "Pages", kPage, {0, 40});
    pager.AddComponent<engine::RectMask>();
    auto& scroll = pager.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    scroll.inertia = false;
    engine::GameObject& pages = pager.AddChild("Content");
    scroll.SetContent(&engine::RectTransform::Ensure(pages));
    auto& snap = pager.AddComponent<engine::HorizontalScrollSnap>(scroll);
    for (const std::string& key : content.pageKeys) {
      engine::GameObject& page = pages.AddChild("Page");
      engine::RectTransform::Ensure(page).SetSizeDelta(kPage);
      ui::Label(page, "Body", kPage, {0, 0}, 44, kInk, key.c_str()).SetWordWrap(true);
      snap.AddChild(page);
    }

    engine::Text& counter = ui::Label(panel, "PageText", {300, 60}, {0, -220}, 38, kInk);
    engine::Button& button = DailyTextButton(panel, "Button", {320, 120}, {0, -330}, kGreen, nullptr);
    engine::GameObject& next = ui::Box(button.gameObject(), "Next", {320, 120}, {0, 0});
    ui::Label(next, "Text", {320, 120}, {0, 0}, 50, kInk, "help_next");
    engine::GameObject& ok = ui::Box(button.gameObject(), "Ok", {320, 120}, {0, 0});
    ui::Label(ok, "Text", {320, 120}, {0, 0}, 50, kInk, "message_popup_ok");

    go.AddComponent<UIPopup>();
    HelpPopup::Parts p;
    p.horizontalScrollSnap = &snap;
    p.pageText = &counter;
    p.okButton = &button;
    p.next = &next;
    p.ok = &ok;
    p.openEventId = content.openEventId;
    p.closeEventId = content.closeEventId;
    go.AddComponent<HelpPopup>(p);
  });
}

}  // namespace zolt
