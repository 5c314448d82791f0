/*
 * Builds the object tree of a help popup as a prefab: a panel holding a masked horizontal pager, a
 * page counter and one button with two labels. The builder makes a page for each key, then hands
 * pointers to the finished parts to HelpPopup, which drives them at run time.
 */
#include "home/screen/HelpPopupTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/style/UiKit.h"
#include "home/screen/HelpPopup.h"

namespace zolt {

namespace {
// Shared by the pager's window and the pages inside it, so that one page fills the window exactly.
constexpr engine::Vec2 kPage{780, 420};
}  // namespace

// The builder keeps its own copy of the content, so the prefab does not depend on the caller's
// strings; the c_str() pointers below point into that copy.
engine::Prefab HelpPopupTemplate(HelpPopupContent content) {
  return engine::Prefab("HelpPopup", [content](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::GameObject& panel =
        style::MakePanel(go, "Panel", {0, 0}, {900, 860}, style::color::kSurface,
                         content.titleKey.empty() ? nullptr : content.titleKey.c_str())
            .object();

    engine::GameObject& pager = style::Box(panel, "Pages", {0, 30}, kPage);
    // Clips whatever part of the row of pages lies outside the window.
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
      style::Label(page, "Body", {0, 0}, kPage, style::Font::Body, style::color::kText, key.c_str()).SetWordWrap(true);
      snap.AddChild(page);
    }

    engine::Text& counter =
        style::Label(panel, "PageText", {0, -220}, {300, 56}, style::Font::Caption, style::color::kMutedText);
    // One button whose label says what it does now: the next page, or closing.
    constexpr engine::Vec2 kButton{340, 120};
    engine::Button& button =
        *style::MakeButton(panel, "Button", {0, -330}, kButton, {.kind = style::ButtonKind::Primary}).button;
    // The padding comes off both sides, hence twice on each axis.
    const engine::Vec2 inner{kButton.x - 2 * style::kPadding, kButton.y - 2 * style::kPadding};
    // "Next" and "Ok" fill the same rectangle, so only one may be active at a time; HelpPopup
    // starts with "Next".
    engine::GameObject& next = style::Box(button.gameObject(), "Next", {0, 0}, inner);
    style::Label(next, "Text", {0, 0}, inner, style::Font::Heading, style::color::kTextOnPrimary, "help_next");
    engine::GameObject& ok = style::Box(button.gameObject(), "Ok", {0, 0}, inner);
    style::Label(ok, "Text", {0, 0}, inner, style::Font::Heading, style::color::kTextOnPrimary, "message_popup_ok");

    // Has to sit on the same object as HelpPopup, which looks it up there to close the popup.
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
