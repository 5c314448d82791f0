/*
 * Assembles a styled button with two children of the button's full size, one per state, and gives
 * them to a RewardedAdButton along with the ads manager.
 */
#include "features/ui/OfferButton.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/style/UiKit.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt::ui {

RewardedAdButton& OfferButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                              const char* key, const char* waitingKey, AdsManager* ads) {
  style::ButtonOptions opts;
  opts.kind = style::ButtonKind::Primary;
  style::StyledButton button = style::MakeButton(parent, name, pos, size, opts);
  const engine::Color text = style::LookOf(opts.kind).text;
  // Padding comes off both sides: a width of 300 with a padding of 10 leaves 280 for the text.
  const engine::Vec2 box{size.x - 2 * style::kPadding, size.y - 2 * style::kPadding};
  engine::GameObject& content = style::Box(button.object(), "content", {0, 0}, size);
  style::Label(content, "label", {0, 0}, box, style::Font::Heading, text, key);
  engine::GameObject& waiting = style::Box(button.object(), "waiting", {0, 0}, size);
  style::Label(waiting, "label", {0, 0}, box, style::Font::Body, text, waitingKey);
  // Both lines fill the same place, so one must start hidden or they would overlap.
  waiting.SetActive(false);
  auto& offer = button.object().AddComponent<RewardedAdButton>();
  // The waiting object goes before the content; both have the same type, so a swap would still
  // compile.
  offer.SetParts(ads, &waiting, &content, button.button);
  button.object().AddComponent<RewardedAdsViewEventLogger>();
  return offer;
}

}  // namespace zolt::ui
