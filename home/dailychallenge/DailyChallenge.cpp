/*
 * Runs the daily challenge screen from opening to the recorded win. An opening runs as a
 * coroutine: the first one waits for the level data, sets up the calendar parts and turns to the
 * current month, while later ones skip straight to showing the screen. Flags shared between
 * openings let a second one join a setup in progress and let a failed setup be repeated. Play
 * starts the template of the selected date, and the game-over handler turns the finished game's
 * index back into a date and saves it. That handler listens from awake until destruction, whether
 * or not the screen is open.
 */
#include "home/dailychallenge/DailyChallenge.h"

#include "core/environment/LoadingSystem.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/dailychallenge/DailyChallengeData.h"
#include "home/dailychallenge/DailyChallengeDataDownloader.h"
#include "home/dailychallenge/DailyChallengeDecoratorManager.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/dailychallenge/MonthlyUIController.h"
#include "shell/boot/GameStartChannel.h"

namespace zolt {

namespace {
constexpr const char* kFooter = "footer";
constexpr const char* kHome = "home";

std::string Localized(const char* key) {
  engine::Localization* l = engine::Localization::Current();
  return l ? l->Get(key) : std::string(key);
}
}  // namespace

DailyChallenge::~DailyChallenge() {
  // The flag covers a screen destroyed before it ever awoke, which has nothing to unsubscribe.
  if (_subscribed) EventBroadcaster::Unsubscribe<GameOverEvent>(this, &DailyChallenge::OnGameOverEvent);
}

void DailyChallenge::OnAwake() {
  if (engine::Button* play = _parts.playButton) _playListener = play->onClick.AddListener([this] { Play(); });
  if (engine::Button* close = _parts.closeButton)
    _closeListener = close->onClick.AddListener([this] {
      if (UIFrame* frame = GetUIFrame()) frame->ShowScreen(kHome);
    });
  _dailyChallengeRecord = &DailyChallengeRecord::Instance();
  // The record is loaded before the subscription below, because the game-over handler uses it
  // without a null check and saves it whole.
  Korvi::Save::SaveManager::Load(*_dailyChallengeRecord);
  EventBroadcaster::Subscribe<GameOverEvent>(this, &DailyChallenge::OnGameOverEvent);
  _subscribed = true;
}

// Starts the download ahead of time, so the first opening may find the data ready and skip the
// wait.
void DailyChallenge::Initialize() { DailyChallengeDataDownloader::StartDownloadData(); }

void DailyChallenge::OpenImpl(const UIPropertiesPtr& properties) {
  // Only the presence of a key counts; its value is not read.
  const bool immediate = properties && properties->HaveKey(kImmediateStartToday);
  const bool dayPassed = properties && properties->HaveKey(kDayPassed);
  OpenAsync(immediate, dayPassed).Forget();
}

void DailyChallenge::CloseImpl() {
  if (engine::Canvas* c = _parts.canvas) c->SetEnabled(false);
  ShowFooter(true);
}

void DailyChallenge::ShowFooter(bool show) {
  UIFrame* frame = GetUIFrame();
  // Only a footer this screen hid comes back: a home without one (or with one still
  // locked away) has nothing to show.
  if (!frame || !frame->GetPanelLayer()) return;
  if (show) {
    // The flag survives repeated openings: a second hide finds the footer already gone and leaves
    // it set, so closing still brings the footer back.
    if (_footerHidden) frame->ShowPanel(kFooter);
    _footerHidden = false;
  } else if (frame->IsPanelShowing(kFooter)) {
    frame->HidePanel(kFooter);
    _footerHidden = true;
  }
}

engine::Task<> DailyChallenge::OpenAsync(bool immediateStart, bool dayPassed) {
  co_await engine::BindTo(LifetimeToken());
  bool firstSetUp = false;
  // The wait ends in one of two ways. After a failed setup _isInitialized is still false, and this
  // opening gives up too. After a good one it also needs _monthShown, since _settingUp drops
  // before the first opening has turned the page, and a date selected too early could be
  // overridden by that turn.
  if (_settingUp) {
    // A second opening while the first still waits shares that wait, and goes on
    // from there with what it asked for.
    co_await engine::WaitUntil([this] { return !_settingUp && (!_isInitialized || _monthShown); });
    // The screen may have been closed during the wait, and then nothing must be shown.
    if (!_isInitialized || !IsOpened()) co_return;
  } else if (!_isInitialized) {
    const bool ok = co_await InitializeDailyChallenge();
    if (!ok) co_return;
    firstSetUp = true;
  }
  if (engine::Canvas* c = _parts.canvas) c->SetEnabled(true);
  const Korvi::DateTime today = Korvi::KorviDateTime::Today();
  // Only the opening that did the setup turns the page here. Later ones keep the month last
  // viewed, unless dayPassed asks for today's month below.
  if (firstSetUp && _parts.monthlyUIController) _parts.monthlyUIController->ShowUIOf(today.Year(), today.Month());
  _monthShown = true;
  ShowFooter(false);
  if (engine::Button* play = _parts.playButton) {
    engine::Transform& t = play->transform();
    // Set to zero at once, because the tween starts only after its delay and the button would
    // otherwise show at full size until then.
    t.SetLocalScale({0, 0, 0});
    engine::Tween::Scale(t, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetDelay(0.3f).SetLink(play->gameObject());
  }
  if (immediateStart && _dailyChallengeRecord && !_dailyChallengeRecord->IsCleared(today)) {
    // Must come before Play, which takes its date from the calendar's selection.
    if (_parts.calender) _parts.calender->SelectDate(today);
    Play();
  }
  if (dayPassed && _parts.monthlyUIController) _parts.monthlyUIController->ShowUIOf(today.Year(), today.Month());
}

engine::Task<bool> DailyChallenge::InitializeDailyChallenge() {
  co_await engine::BindTo(LifetimeToken());
  _settingUp = true;
  LoadingSystem* loading = _parts.loadingSystem;
  if (loading) loading->Lock();
  if (_parts.statusText) _parts.statusText->gameObject().SetActive(false);
  // A failed download is tried again by the next opening.
  DailyChallengeDataDownloader::StartDownloadData();
  // Data from an earlier download is used directly, without a loading message or a wait.
  std::shared_ptr<const DailyChallengeData> data = DailyChallengeDataDownloader::Data();
  if (!data) {
    if (loading) loading->SetLoadingMessage(Localized(kLoadingMessageKey));
    try {
      data = co_await DailyChallengeDataDownloader::DownloadTask();
    } catch (const engine::TaskCanceled&) {
      throw;
    } catch (const std::exception&) {
      // The downloader has logged the cause.
      data = nullptr;
    }
  }
  if (!data) {
    // Wakes openings that wait on this setup. As _isInitialized stays false, they stop, and the
    // next opening runs the setup afresh.
    _settingUp = false;
    if (loading) {
      loading->SetLoadingMessage(std::string());
      loading->Release();
    }
    // OpenAsync returns on failure before it enables the canvas, so the notice below would stay
    // invisible without this.
    if (engine::Canvas* c = _parts.canvas) c->SetEnabled(true);
    if (_parts.playButton) _parts.playButton->SetInteractable(false);
    if (_parts.statusText) {
      _parts.statusText->SetText(Localized(kFailedMessageKey));
      _parts.statusText->gameObject().SetActive(true);
    }
    co_return false;
  }
  _dailyChallengeData = data;
  // The decorator manager and the calendar are set up first; the monthly controller comes last and
  // is handed the decorator manager.
  if (_parts.decoratorManager) _parts.decoratorManager->Initialize();
  if (_parts.calender) _parts.calender->Initialize();
  if (_parts.monthlyUIController)
    _parts.monthlyUIController->Initialize(data, *_dailyChallengeRecord, _parts.decoratorManager);
  // Fires once per screen, after the calendar is ready but before IsInitialized turns true. A
  // listener that asks IsInitialized from its callback still gets false.
  OnInitialized.Invoke();
  _isInitialized = true;
  _settingUp = false;
  // The loading screen stays locked through this short pause, although the setup already counts as
  // done.
  co_await engine::Delay(100);
  if (loading) {
    loading->SetLoadingMessage(std::string());
    loading->Release();
  }
  co_return true;
}

void DailyChallenge::Play() {
  if (!_dailyChallengeData || !_parts.calender || !_parts.gameStartController) return;
  // A month without a playable day leaves a stale selection: play nothing then.
  if (_parts.monthlyUIController && !_parts.monthlyUIController->HasSelection()) return;
  const Korvi::DateTime date = _parts.calender->SelectedDate();
  const GameTemplate* t = _dailyChallengeData->GetDailyChallengeTemplate(date);
  if (!t) {
    engine::Log::Warning("No daily challenge for " + date.ToString("yyyy-MM-dd"));
    return;
  }
  // The decoration for the chosen day is applied before the game starts, and only once a template
  // is known to exist.
  if (_parts.decoratorManager) _parts.decoratorManager->HandleDecoration(date);
  _parts.gameStartController->StartGame(*t, true);
}

void DailyChallenge::OnGameOverEvent(const GameOverEvent& e) {
  const GameCompletePayload& p = e.Payload;
  if (p.gameMode != GameMode::Number || !p.Clear()) return;
  // The day comes from the template and not from the clock, so winning an older level marks that
  // level's day. Index 250307 gives 7 March 2025.
  const auto date = DecodeDailyIndex(p.templateIdx);
  if (!date) {
    engine::Log::Warning("A cleared Number game's index " + std::to_string(p.templateIdx) + " names no day");
    return;
  }
  _dailyChallengeRecord->AddRecord(*date);
  // Saved at once, so the win does not depend on the screen being closed properly later.
  Korvi::Save::SaveManager::Save(*_dailyChallengeRecord);
}

}  // namespace zolt
