#include "features/revive/RevivePopup.h"

#include <string>

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/revive/ReviveHandler.h"
#include "features/ui/UiParts.h"
#include "shell_base/ads/AdsPlacement.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

namespace {
using ui::Box;
using ui::Label;

constexpr const char* kTitle = "revive_title";
constexpr const char* kScoreLabel = "revive_score";
constexpr const char* kOffer = "revive_offer";
constexpr const char* kButton = "revive_button";
constexpr const char* kAdWaiting = "revive_ad_waiting";
constexpr const char* kNoThanks = "revive_no_thanks";


}  // namespace

const AdsPlacement& RevivePopup::ReviveAdsPlacement() {
  static const AdsPlacement placement{3, "revive"};
  return placement;
}

int RevivePopup::CheerUpIndex(int currentScore, int bestScore) {
  if (bestScore >= 2 * static_cast<double>(currentScore)) return 0;
  if (1.5 * static_cast<double>(currentScore) <= bestScore) return 1;
  return 2;
}

void RevivePopup::SetParts(Parts parts) { _parts = std::move(parts); }

void RevivePopup::Start() {
  if (_bound || !_parts.closeButton) return;
  _bound = true;
  _parts.closeButton->onClick.AddListener([this] { Refuse(); });
}

void RevivePopup::OpenImpl(const UIPropertiesPtr& properties) {
  // The instance is reused for every offer of the scene: each one gets its own answer.
  _handling = false;
  Result()->Set(kResult, nullptr);
  const int bestScore = properties ? properties->GetInt(kBestScore) : 0;
  const int currentScore = properties ? properties->GetInt(kCurrentScore) : 0;
  const auto best = properties ? properties->Get<ReviveHandler::BestType>(kBest) : ReviveHandler::BestType::Daily;

  const bool daily = best == ReviveHandler::BestType::Daily;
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

void RevivePopup::Answer(bool revive) {
  if (_handling) return;
  _handling = true;
  Result()->Set(kResult, std::string(revive ? "true" : "false"));
  CloseSelf();
}

engine::Prefab RevivePopup::DefaultTemplate(AdsManager* adsManager) {
  return engine::Prefab("RevivePopup", [adsManager](engine::GameObject& go) {
    const engine::Color ink(0.15f, 0.15f, 0.2f);
    const engine::Color dailyColor(0.95f, 0.55f, 0.15f);
    const engine::Color globalColor(0.3f, 0.45f, 0.95f);
    engine::RectTransform::Ensure(go).SetSizeDelta({900, 1180});
    go.AddComponent<engine::Image>().SetColor(engine::Color(0.96f, 0.96f, 0.98f));

    Label(go, "title", {840, 120}, {0, 480}, 72, ink, kTitle);
    engine::Text& bestText = Label(go, "best_label", {840, 70}, {0, 360}, 44, globalColor);
    auto& bestKey = bestText.gameObject().AddComponent<engine::LocalizedText>();
    engine::Text& bestScore = Label(go, "best_score", {840, 100}, {0, 280}, 72, globalColor);
    Label(go, "score_label", {840, 70}, {0, 170}, 44, ink, kScoreLabel);
    engine::Text& current = Label(go, "current_score", {840, 130}, {0, 80}, 100, ink);
    engine::Text& message = Label(go, "message", {840, 80}, {0, -40}, 48, ink);
    message.SetWordWrap(true);
    auto& messageKey = message.gameObject().AddComponent<engine::LocalizedText>();
    Label(go, "offer", {800, 130}, {0, -150}, 38, ink, kOffer).SetWordWrap(true);

    engine::GameObject& revive = Box(go, "revive_button", {620, 150}, {0, -310});
    revive.AddComponent<engine::Image>().SetColor(engine::Color(0.25f, 0.7f, 0.35f));
    auto& reviveClick = revive.AddComponent<engine::Button>();
    engine::GameObject& content = Box(revive, "content", {620, 150}, {0, 0});
    Label(content, "label", {600, 150}, {0, 0}, 52, engine::Color::White(), kButton);
    engine::GameObject& waiting = Box(revive, "waiting", {620, 150}, {0, 0});
    Label(waiting, "label", {600, 150}, {0, 0}, 40, engine::Color::White(), kAdWaiting);
    waiting.SetActive(false);
    auto& adButton = revive.AddComponent<RewardedAdButton>();
    adButton.SetParts(adsManager, &waiting, &content, &reviveClick);
    revive.AddComponent<RewardedAdsViewEventLogger>();

    engine::GameObject& close = Box(go, "close_button", {420, 110}, {0, -480});
    close.AddComponent<engine::Image>().SetColor(engine::Color(0.75f, 0.75f, 0.8f));
    auto& closeClick = close.AddComponent<engine::Button>();
    Label(close, "label", {400, 110}, {0, 0}, 44, ink, kNoThanks);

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
    p.localizedCheerUps = {"revive_cheer_up_0", "revive_cheer_up_1", "revive_cheer_up_2"};
    p.localizedBest = "revive_best";
    p.localizedWeeklyBest = "revive_weekly_best";
    p.localizedDailyBest = "revive_daily_best";
    popup.SetParts(std::move(p));
  });
}

}  // namespace zolt
