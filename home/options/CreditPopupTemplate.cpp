/*
 * Reads the credits from a content node and builds the popup that shows them. Load checks the
 * title and the locale keys, and BuildCreditPopup lays out the labels and the close button, then
 * hands them to a CreditPopup component together with the text.
 */
#include "home/options/CreditPopupTemplate.h"

#include "engine/assets/ContentNode.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"
#include "shell/widgets/BackButton.h"
#include "shell/widgets/CreditPopup.h"

namespace zolt {

CreditContent CreditContent::Load(const engine::ContentNode& node) {
  CreditContent c;
  c.gameTitle = node["gameTitle"].AsString();
  if (c.gameTitle.empty()) node["gameTitle"].Fail("must not be empty");
  const engine::ContentNode list = node["developers"];
  for (size_t i = 0; i < list.size(); ++i) {
    std::string key = list[i].AsString();
    // Checked entry by entry, so a failure is reported on the node of the blank name rather than
    // on the list.
    if (key.empty()) list[i].Fail("must name a locale key");
    c.developerKeys.push_back(std::move(key));
  }
  // An empty list skips the loop and is caught here.
  if (c.developerKeys.empty()) list.Fail("needs at least one name");
  return c;
}

void BuildCreditPopup(engine::GameObject& go, const CreditContent& content) {
  style::PopupFrame(go, {840, 1100});
  // Title and names get no text key here, unlike the heading; their text goes to CreditPopup
  // below.
  engine::Text& title =
      style::Label(go, "title", {0, 400}, {760, 140}, style::Font::Title, style::color::kAccent);
  title.SetFontSize(96);
  style::Label(go, "heading", {0, 270}, {760, 80}, style::Font::Body, style::color::kMutedText, "credit_heading");
  engine::Text& names = style::Label(go, "developers", {0, 0}, {760, 440}, style::Font::Heading, style::color::kText);
  names.SetWordWrap(true);
  engine::Button& close = *style::MakeButton(go, "close", {0, -400}, {360, 120},
                                             ButtonOptionsOf(style::ButtonKind::Primary, "credit_close"))
                               .button;
  close.gameObject().AddComponent<BackButton>();

  auto& popup = go.AddComponent<CreditPopup>();
  popup.closeButton.Reset(&close);
  popup.titleText.Reset(&title);
  popup.developersText.Reset(&names);
  popup.gameTitle = content.gameTitle;
  const engine::Localization* locale = engine::Localization::Current();
  // Keys are turned into text once, while building, so the stored names do not follow a later
  // language change. Without a current localization the key itself is shown.
  for (const std::string& key : content.developerKeys) popup.developers.push_back(locale ? locale->Get(key) : key);
}

}  // namespace zolt
