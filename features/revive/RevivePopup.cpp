/*
 * Shows the revive offer and turns the player's choice into a single text answer. OpenImpl takes
 * in the scores and the kind of best, fills the texts and arms the ad button. The ad button's
 * callback and the close button then both end in Answer, which writes the result and closes the
 * popup. One instance serves several offers, so the state of an offer is reset on opening and the
 * ad button is released on closing. DefaultTemplate builds the widgets in code and hands them over
 * through SetParts, which has to happen before Start can bind the close button.
 */
#include "features/revive/RevivePopup.h"

#include <string>

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/revive/ReviveHandler.h"
#include "features/ui/OfferButton.h"
#include "framework/ui/style/UiKit.h"
#include "shell_base/ads/AdsPlacement.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace zolt {

namespace {

constexpr const char* kTitle = "revive_title";
constexpr const char* kScoreLabel = "revive_score";
constexpr const char* kOffer = "revive_offer";
constexpr const char* kButton = "revive_button";
constexpr const char* kAdWaiting = "revive_ad_waiting";
constexpr const char* kNoThanks = "revive_no_thanks";


}  // namespace

// The placement is a function-local static, so the pointer to it that Parts keeps stays valid
// however long a popup lives.
const AdsPlacement& RevivePopup::ReviveAdsPlacement() {
  static const AdsPlacement placement{3, "revive"};
  return placement;
}

// Against a best of 1000, a score of 500 gives 0 (twice 500 reaches no further than 1000), 600
// gives 1 (1200 is past it, 900 is not) and 700 gives 2 (1050 is past it). A score above the best
// also gives 2, and 0 against 0 gives 0. Doubling in double keeps a large score from overflowing
// int.
int RevivePopup::CheerUpIndex(int currentScore, int bestScore) {
  if (bestScore >= 2 * static_cast<double>(currentScore)) return 0;
  if (1.5 * static_cast<double>(currentScore) <= bestScore) return 1;
  return 2;
}

void RevivePopup::SetParts(Parts parts) { _parts = std::move(parts); }

// The listener is added once per instance rather than in OpenImpl, where each new offer would add
// another. Without a close button nothing is marked as bound.
void RevivePopup::Start() {
  if (_bound || !_parts.closeButton) return;
  _bound = true;
  _parts.closeButton->onClick.AddListener([this] { Refuse(); });
}

void RevivePopup::OpenImpl(const UIPropertiesPtr& properties) {
  // The instance is reused for every offer of the scene: each one gets its own answer.
  _handling = false;
  Result()->Set(kResult, nullptr);
  // Missing properties do not stop the popup: it opens with both scores at 0 and the daily label.
  const int bestScore = properties ? properties->GetInt(kBestScore) : 0;
  const int currentScore = properties ? properties->GetInt(kCurrentScore) : 0;
  const auto best = properties ? properties->Get<ReviveHandler::BestType>(kBest) : ReviveHandler::BestType::Daily;

  const bool daily = best == ReviveHandler::BestType::Daily;
  // All three branches are members of _parts, so the reference stays valid and no string is
  // copied. Weekly and overall bests share the global colour below; only the daily one has its
  // own.
  const std::string& label = daily                                     ? _parts.localizedDailyBest
                             : best == ReviveHandler::BestType::Weekly ? _parts.localizedWeeklyBest
                                                                       : _parts.localizedBest;
  if (_parts.bestLocalizedText) _parts.bestLocalizedText->Set(label);
  const engine::Color color = daily ? _parts.dailyBestColor : _parts.globalBestColor;
  if (_parts.bestText) _parts.bestText->SetColor(color);
  if (_parts.bestScoreText) {
    _parts.bestScoreText->SetColor(color);
    _parts.bestScoreText->SetText(std::to_string(bestScore));
  }
  if (_parts.currentScoreText) _parts.currentScoreText->SetText(std::to_string(currentScore));
  const auto cheer = static_cast<size_t>(CheerUpIndex(currentScore, bestScore));
  // With fewer than three cheer-up keys, an index past the end leaves the message as it was
  // instead of reading outside the vector.
  if (_parts.messageLocalizedText && cheer < _parts.localizedCheerUps.size())
    _parts.messageLocalizedText->Set(_parts.localizedCheerUps[cheer]);
  if (_parts.reviveButton) _parts.reviveButton->Activate(_parts.reviveAdsPlacement, [this] { Accept(); });
}

void RevivePopup::CloseImpl() {
  // A refused offer leaves the button waiting for an ad; the next offer activates it again.
  if (_parts.reviveButton) _parts.reviveButton->Deactivate();
}

void RevivePopup::Accept() { Answer(true); }

void RevivePopup::Refuse() { Answer(false); }

// The flag is raised before anything else, so if the ad pays out and the close button is pressed
// for the same offer, only the first answer counts. The result is written before CloseSelf, so it
// is in place for whatever reacts to the closing.
void RevivePopup::Answer(bool revive) {
  if (_handling) return;
  _handling = true;
  Result()->Set(kResult, std::string(revive ? "true" : "false"));
  CloseSelf();
}

// The lambda keeps only the pointer to the ads manager, so the manager must still exist whenever
// the template is run.
engine::Prefab RevivePopup::DefaultTemplate(AdsManager* adsManager) {
  return engine::Prefab("RevivePopup", [adsManager](engine::GameObject& go) {
    using style::Font;
    namespace color = style::color;
    const engine::Color dailyColor = color::kBlocks[0];
    const engine::Color globalColor = color::kAccent;
    constexpr engine::Vec2 kSize{900, 1120};
    constexpr float kInner = kSize.x - 2 * style::space::kL;
    style::PopupFrame(go, kSize);

    style::Label(go, "title", {0, 450}, {kInner, 110}, Font::Title, color::kText, kTitle);
    engine::Text& bestText = style::Label(go, "best_label", {0, 340}, {kInner, 60}, Font::Body, globalColor);
    // This label gets no key here because it depends on the kind of best; OpenImpl sets it for
    // each offer.
    auto& bestKey = bestText.gameObject().AddComponent<engine::LocalizedText>();
    engine::Text& bestScore = style::Label(go, "best_score", {0, 265}, {kInner, 100}, Font::Title, globalColor);
    style::Label(go, "score_label", {0, 165}, {kInner, 60}, Font::Body, color::kMutedText, kScoreLabel);
    engine::Text& current = style::Label(go, "current_score", {0, 70}, {kInner, 140}, Font::Display);
    current.SetFontSize(120);
    engine::Text& message = style::Label(go, "message", {0, -50}, {kInner, 80}, Font::Heading);
    message.SetWordWrap(true);
    auto& messageKey = message.gameObject().AddComponent<engine::LocalizedText>();
    style::Label(go, "offer", {0, -165}, {kInner, 120}, Font::Body, color::kMutedText, kOffer).SetWordWrap(true);

    auto& adButton = ui::OfferButton(go, "revive_button", {0, -320}, {640, 140}, kButton, kAdWaiting, adsManager);

    style::ButtonOptions closeOpts;
    closeOpts.kind = style::ButtonKind::Secondary;
    closeOpts.key = kNoThanks;
    auto& closeClick = *style::MakeButton(go, "close_button", {0, -475}, {420, 110}, closeOpts).button;

    auto& popup = go.AddComponent<RevivePopup>();
    Parts p;
    p.closeButton = &closeClick;
    p.bestText = &bestText;
    p.bestLocalizedText = &bestKey;
    p.bestScoreText = &bestScore;
    p.messageText = &message;
    p.messageLocalizedText = &messageKey;
    p.currentScoreText = &current;
    p.reviveButton = &adButton;
    p.reviveAdsPlacement = &ReviveAdsPlacement();
    p.dailyBestColor = dailyColor;
    p.globalBestColor = globalColor;
    // The order matters: CheerUpIndex picks by position, from far from the best to close to it.
    p.localizedCheerUps = {"revive_cheer_up_0", "revive_cheer_up_1", "revive_cheer_up_2"};
    p.localizedBest = "revive_best";
    p.localizedWeeklyBest = "revive_weekly_best";
    p.localizedDailyBest = "revive_daily_best";
    popup.SetParts(std::move(p));
  });
}

}  // namespace zolt
