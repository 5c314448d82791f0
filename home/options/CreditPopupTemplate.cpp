#include "home/options/CreditPopupTemplate.h"

#include "engine/assets/ContentNode.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/Palette.h"
#include "features/ui/UiParts.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "shell/widgets/BackButton.h"
#include "shell/widgets/CreditPopup.h"

namespace zolt {

namespace {
using palette::kInk;
using palette::kPanel;
constexpr engine::Color kGold{0.98f, 0.74f, 0.2f, 1};
constexpr engine::Color kClose{0.30f, 0.72f, 0.42f, 1};
}  // namespace

CreditContent CreditContent::Load(const engine::ContentNode& node) {
  CreditContent c;
  c.gameTitle = node["gameTitle"].AsString();
  if (c.gameTitle.empty()) node["gameTitle"].Fail("must not be empty");
  const engine::ContentNode list = node["developers"];
  for (size_t i = 0; i < list.size(); ++i) {
    std::string key = list[i].AsString();
    if (key.empty()) list[i].Fail("must name a locale key");
    c.developerKeys.push_back(std::move(key));
  }
  if (c.developerKeys.empty()) list.Fail("needs at least one name");
  return c;
}

void BuildCreditPopup(engine::GameObject& go, const CreditContent& content) {
  engine::RectTransform::Ensure(go).SetSizeDelta({840, 1100});
  DailyPaint(go, kPanel, true);
  engine::Text& title = ui::Label(go, "title", {760, 130}, {0, 420}, 96, kGold);
  ui::Label(go, "heading", {760, 80}, {0, 290}, 48, kInk, "credit_heading");
  engine::Text& names = ui::Label(go, "developers", {760, 520}, {0, 0}, 48, kInk);
  names.SetWordWrap(true);
  engine::Button& close = DailyTextButton(go, "close", {340, 120}, {0, -400}, kClose, "credit_close");
  close.gameObject().AddComponent<BackButton>();

  auto& popup = go.AddComponent<CreditPopup>();
  popup.closeButton.Reset(&close);
  popup.titleText.Reset(&title);
  popup.developersText.Reset(&names);
  popup.gameTitle = content.gameTitle;
  const engine::Localization* locale = engine::Localization::Current();
  for (const std::string& key : content.developerKeys) popup.developers.push_back(locale ? locale->Get(key) : key);
}

}  // namespace zolt
