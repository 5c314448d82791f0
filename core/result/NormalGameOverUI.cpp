/*
 * Plays the result of a finished game: the score counts up, each bonus adds its share, and the
 * footer then shows the coins. Initialize hooks the screen to the handler, whose completion event
 * stores the payload that Play reads, so that event has to come before the sequence starts. Play
 * awaits PlayScoreCounter, which clears the rows of the game before and builds new ones from
 * BonusRowPoints. A restart only turns the groups off; the old rows stay until the next count.
 */
#include "core/result/NormalGameOverUI.h"

#include <fmt/format.h>

#include <cmath>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/records/DebugModeSettings.h"
#include "core/result/GameOverFooterUI.h"
#include "core/result/ScoreBonusEntry.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/NumberFormat.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace zolt {

engine::Event<>& NormalGameOverUI::MissionComplete() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& NormalGameOverUI::FooterShown() {
  static engine::Event<> e;
  return e;
}

// OnDestroy can run a second time here; it then finds empty subscriptions and a zero listener id
// and does nothing.
NormalGameOverUI::~NormalGameOverUI() { OnDestroy(); }

void NormalGameOverUI::OnDestroy() {
  completeSub_ = {};
  restartSub_ = {};
  if (auto* b = homeRef_.get(); b && homeListener_) b->onClick.RemoveListener(homeListener_);
  homeListener_ = 0;
}

void NormalGameOverUI::Initialize(NormalGameOverHandler& handler) {
  handler_ = &handler;
  if (p_.footer) p_.footer->Initialize(handler);
  completeSub_ = handler.OnGameComplete.Subscribe([this](const GameCompletePayload& p) { gameCompletePayload = p; });
  restartSub_ = handler.OnRestartGame.Subscribe([this] { Hide(); });
  homeRef_ = p_.returnToHomeButton;
  if (p_.returnToHomeButton)
    homeListener_ = p_.returnToHomeButton->onClick.AddListener([this] {
      if (handler_) handler_->ReturnToHome();
    });
  // Taken once, before a row has shifted the panels. ClearRows returns to these positions,
  // otherwise the shifts would add up from game to game.
  if (p_.scorePanel) scorePanelHome_ = p_.scorePanel->anchoredPosition();
  if (p_.footerPanel) footerPanelHome_ = p_.footerPanel->anchoredPosition();
}

void NormalGameOverUI::Hide() {
  if (p_.screenGroup) p_.screenGroup->TurnOff(0.5f);
  if (p_.scoreGroup) p_.scoreGroup->TurnOff(0.5f);
  if (p_.footer) p_.footer->Hide();
}

std::vector<int> NormalGameOverUI::BonusRowPoints(const GameCompletePayload& payload) {
  std::vector<int> points;
  // Without bonuses there are no rows, and the whole score is counted as the base.
  if (!payload.bonusPercentDatas || payload.bonusPercentDatas->empty()) return points;
  double sum = 0;
  for (const auto& b : *payload.bonusPercentDatas) sum += b.bonusPercent;
  // The score already contains the bonuses, hence the 100 in the divisor for the base's own part.
  // With bonuses of 20 and 30 and a score of 1000, the rows get 133 and 200, which leaves 667 for
  // the base.
  for (const auto& b : *payload.bonusPercentDatas)
    points.push_back(static_cast<int>(std::trunc(b.bonusPercent / (sum + 100.0) * payload.score)));
  return points;
}

void NormalGameOverUI::SetGameOverState() {
  const char* key = kScoreKey;
  engine::Color color = p_.normalColor;
  state_ = GameOverState::NORMAL;
  // The all-time best is tested first, so a game that breaks both records is marked with the
  // higher one.
  if (gameCompletePayload.globalBestBroken) {
    key = kBestKey;
    color = p_.globalBestColor;
    state_ = GameOverState::GLOBAL_BEST;
  } else if (gameCompletePayload.dailyBestBroken) {
    key = kDailyBestKey;
    color = p_.dailyBestColor;
    state_ = GameOverState::DAILY_BEST;
  }
  if (p_.scoreLabel) p_.scoreLabel->Set(key);
  if (p_.scoreText)
    if (auto* t = p_.scoreText->gameObject().GetComponent<engine::Text>()) t->SetColor(color);
}

void NormalGameOverUI::ClearRows() {
  if (auto* e = engine::Engine::Current())
    for (auto* row : rows_) e->Destroy(*row);
  // The entries point into the row objects, so both lists are emptied together.
  rows_.clear();
  entries_.clear();
  // The panels go back to where the scene put them before this game's rows move them.
  if (p_.scorePanel) p_.scorePanel->SetAnchoredPosition(scorePanelHome_);
  if (p_.footerPanel) p_.footerPanel->SetAnchoredPosition(footerPanelHome_);
}

engine::Task<> NormalGameOverUI::Play() {
  co_await engine::BindTo(LifetimeToken());
  co_await ShowInterstitialAd();
  const bool fast = DebugModeSettings::IsDebugMode();
  // Debug mode cuts these three times to a tenth; the waits inside PlayScoreCounter stay as they
  // are.
  const Timings t = fast ? Timings{0.03f, 30, 50} : Timings{0.3f, 300, 500};
  if (p_.screenGroup) p_.screenGroup->TurnOn(t.screenOn);
  if (p_.coinUi) p_.coinUi->Sync();
  co_await engine::Delay(t.afterScreenMs);
  SetGameOverState();
  co_await PlayScoreCounter();
  // Raised after the count, when the full score stands on the screen; a result without a record
  // raises nothing.
  if (state_ != GameOverState::NORMAL) InvokeScoreShown(state_);
  if (p_.footer) p_.footer->Show(gameCompletePayload.coin);
  co_await engine::Delay(t.afterFooterMs);
  FooterShown().Invoke();
}

// Works in two passes. The first places all rows and takes their points out of the base; the
// second shows the rows in turn and adds the points back. What truncation cut off stays in the
// base, so the counter ends exactly on the score.
engine::Task<> NormalGameOverUI::PlayScoreCounter() {
  co_await engine::BindTo(LifetimeToken());
  ClearRows();
  const std::vector<int> points = BonusRowPoints(gameCompletePayload);
  int base = gameCompletePayload.score;
  for (size_t i = 0; i < points.size(); ++i) {
    const int g = points[i];
    // Each row moves both panels by 70 in opposite directions: two rows put the score 140 higher
    // and the footer 140 lower.
    if (p_.scorePanel) p_.scorePanel->SetAnchoredPosition(p_.scorePanel->anchoredPosition() + engine::Vec2{0, kRowShift});
    if (p_.footerPanel)
      p_.footerPanel->SetAnchoredPosition(p_.footerPanel->anchoredPosition() - engine::Vec2{0, kRowShift});
    if (p_.bonusReport && p_.bonusEntryTemplate.Valid()) {
      engine::GameObject& row = engine::Engine::Current()->Instantiate(p_.bonusEntryTemplate, &p_.bonusReport->transform());
      row.SetName(fmt::format("BonusRow{}", rows_.size()));
      engine::RectTransform::Ensure(row).SetAnchoredPosition({0, -kRowShift * static_cast<float>(rows_.size())});
      // At zero scale the row holds its place unseen until the second pass.
      row.transform().SetLocalScale({0, 0, 1});
      if (auto* entry = row.GetComponent<ScoreBonusEntry>()) {
        // The points hold one value per bonus in the same order, so one index serves both lists.
        entry->Fetch((*gameCompletePayload.bonusPercentDatas)[i].id, g);
        entries_.push_back(entry);
      }
      rows_.push_back(&row);
    }
    base -= g;
  }
  if (p_.scoreGroup) p_.scoreGroup->TurnOn(0.5f);
  if (p_.scoreText) p_.scoreText->SetCounterImmediately(0);
  co_await engine::Delay(500);
  EventBroadcaster::Broadcast(PlayAudioEvent::SFX("clear", p_.clearAudio, &gameObject(), 1));
  if (p_.scoreText) co_await p_.scoreText->SetCounter(base);
  co_await engine::Delay(300);
  for (size_t i = 0; i < points.size(); ++i) {
    // Without a row template there are no entries, yet the points are still added to the counter.
    if (i < entries_.size()) entries_[i]->Show();
    co_await engine::Delay(500);
    if (p_.scoreText) co_await p_.scoreText->AddCounter(points[i]);
    co_await engine::Delay(300);
  }
}

}  // namespace zolt
