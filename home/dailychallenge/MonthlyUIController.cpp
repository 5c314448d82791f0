/*
 * Ties a row of month pages to one shared calendar. Initialize stores the data and the record,
 * links the day toggles to scrolling and adds a page for each available month. After that a page
 * change, or ShowUIOf for the page already in view, leads to ShowCalenderOf, which fills the
 * calendar, sets the playable days, places the stars and refreshes progress and trophy. A table
 * from a year and month key to page index and trophy lets these steps find a month's page.
 */
#include "home/dailychallenge/MonthlyUIController.h"

#include <fmt/format.h>

#include "core/records/DebugModeSettings.h"
#include "engine/scene/GameObject.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/calendar/DateSelector.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "home/dailychallenge/DailyChallengeData.h"
#include "home/dailychallenge/DailyChallengeDecoratorManager.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/dailychallenge/DailyStar.h"
#include "home/dailychallenge/MonthlyTrophy.h"
#include "home/screen/widgets/FixScrollRect.h"

namespace zolt {

void MonthlyUIController::OnDestroy() {
  // The listeners capture this, so one left on a snapper that outlives the controller would call
  // into a destroyed object.
  if (engine::HorizontalScrollSnap* snap = _snap.get())
    for (int id : _pageListeners) snap->OnSelectionPageChangedEvent.RemoveListener(id);
  _pageListeners.clear();
}

// Meant to run once: a second run would add another FixScrollRect to each toggle and another page
// and listener for each month.
void MonthlyUIController::Initialize(std::shared_ptr<const DailyChallengeData> data, DailyChallengeRecord& record,
                                     const DailyChallengeDecoratorManager* decoratorManager) {
  _dailyChallengeData = std::move(data);
  // The record and the decorator manager are held as plain pointers, so both must outlive the use
  // of this controller.
  _dailyChallengeRecord = &record;
  _dailyChallengeDecoratorManager = decoratorManager;
  LinkFixScrollRectToDateSelectors();
  // Comes after the pointers are stored, because it reads the months from the data and the trophy
  // levels from the record.
  CreateTrophyAndLinkScroll();
}

void MonthlyUIController::LinkFixScrollRectToDateSelectors() {
  if (!_parts.calender) return;
  for (DateSelector* selector : _parts.calender->DateSelectors())
    if (engine::Toggle* toggle = selector->GetToggle())
      toggle->gameObject().AddComponent<FixScrollRect>(_parts.trophyScrollRect, _parts.scrollSnap);
}

void MonthlyUIController::CreateTrophyAndLinkScroll() {
  if (!_dailyChallengeData) return;
  const auto months = _dailyChallengeData->GetAvailableMonths();
  // The loop index doubles as the page index, which is right as long as the snapper starts without
  // pages.
  for (size_t i = 0; i < months.size(); ++i) AddMonth(static_cast<int>(i), months[i].first, months[i].second);
}

void MonthlyUIController::AddMonth(int index, int year, int month) {
  engine::HorizontalScrollSnap* snap = _parts.scrollSnap;
  if (!snap || !_parts.buildPage) return;
  engine::GameObject& page = gameObject().AddChild(fmt::format("month_{0}", GetKey(year, month)));
  MonthlyTrophy& trophy = _parts.buildPage(page, year, month);
  snap->AddChild(page);
  // Each page hears of each page change and reacts to its own index alone.
  _pageListeners.push_back(snap->OnSelectionPageChangedEvent.AddListener([this, index, year, month](int changed) {
    if (changed == index) ShowCalenderOf(year, month);
  }));
  // The entry must be in place before SetTrophyLevel, which finds the trophy through this table.
  // For March 2024 the key is 2024 * 100 + 3 = 202403.
  _scrollSnapPageTable[GetKey(year, month)] = MonthPageData{index, &trophy};
  SetTrophyLevel(year, month);
}

void MonthlyUIController::ShowUIOf(int year, int month) {
  engine::HorizontalScrollSnap* snap = _parts.scrollSnap;
  if (!snap) return;
  const int key = GetKey(year, month);
  // A month without a page is appended, so the count before adding is its index: with pages 0 to 4
  // present, the new one is 5.
  if (!_scrollSnapPageTable.contains(key)) AddMonth(snap->ChildObjectCount(), year, month);
  auto it = _scrollSnapPageTable.find(key);
  // AddMonth adds nothing when there is no page builder, so the key can still be missing.
  if (it == _scrollSnapPageTable.end()) return;
  // Turning to the page in view raises no change: show its month directly.
  if (snap->CurrentPage() == it->second.pageIndex) ShowCalenderOf(year, month);
  else snap->GoToScreen(it->second.pageIndex);
}

void MonthlyUIController::ShowCalenderOf(int year, int month) {
  if (!_parts.calender) return;
  // Must come first, since the steps below go by the dates of the calendar's cells.
  _parts.calender->FetchMonth(year, month);
  SetDateSelectable(year, month);
  if (_parts.stars && _dailyChallengeRecord) _parts.stars->MarkDailyStars(*_dailyChallengeRecord);
  FetchMonthlyProgress(year, month);
}

bool MonthlyUIController::SetDateSelectable(int year, int month) {
  Calender* calender = _parts.calender;
  if (!calender) return false;
  const DailyChallengeData::MonthData* monthData =
      _dailyChallengeData ? _dailyChallengeData->GetMonthData(year, month) : nullptr;
  const bool debug = DebugModeSettings::IsDebugMode();
  const Korvi::DateTime today = Korvi::KorviDateTime::Today();
  DateSelector* candidate = nullptr;
  DateSelector* lastAvailable = nullptr;
  for (DateSelector* selector : calender->DateSelectors()) {
    const Korvi::DateTime& date = selector->Date();
    // Cells dated outside the month are skipped whole and keep their decoration and selectable
    // state.
    if (date.Year() != year || date.Month() != month) continue;
    const GameTemplate* t = monthData ? monthData->GetGameTemplateOfDay(date.Day()) : nullptr;
    const DailyChallengeDecorator* decorator =
        _dailyChallengeDecoratorManager ? _dailyChallengeDecoratorManager->GetDecorator(date) : nullptr;
    // Set before the check for future days, so a coming day shows its colour too; a day without a
    // decorator has its colour cleared.
    selector->SetDecorator(decorator ? std::optional<engine::Color>(decorator->color) : std::nullopt);
    // The comparison is strict, so today is playable. Debug mode lets future days through as well.
    if (!debug && date > today) {
      selector->SetSelectable(false);
      continue;
    }
    const bool selectable = t != nullptr;
    selector->SetSelectable(selectable);
    if (!selectable) continue;
    lastAvailable = selector;
    // Later cells overwrite earlier ones, so the last uncleared day wins, given cells in date
    // order. With days 1 to 10 playable and 9 and 10 cleared, the candidate is 8; with all ten
    // cleared, the fallback below picks 10. Without a record a day counts as uncleared.
    if (!_dailyChallengeRecord || !_dailyChallengeRecord->IsCleared(date)) candidate = selector;
  }
  if (!candidate) candidate = lastAvailable;
  _hasSelection = candidate != nullptr;
  // No day to play: nothing is selected, and the old selection must not be played.
  if (_parts.playButton) _parts.playButton->SetInteractable(_hasSelection);
  if (candidate) candidate->Select();
  return _hasSelection;
}

void MonthlyUIController::FetchMonthlyProgress(int year, int month) {
  const int cleared = _dailyChallengeRecord ? _dailyChallengeRecord->GetClearedCountOf(year, month) : 0;
  // The total is the length of the month, not the number of playable days: 7 cleared days in April
  // read "7/30".
  const int days = Korvi::DateTime::DaysInMonth(year, month);
  const std::string text = fmt::format("{0}/{1}", cleared, days);
  if (_parts.progress0) _parts.progress0->SetText(text);
  if (_parts.progress1) _parts.progress1->SetText(text);
  if (_parts.lastDateText) _parts.lastDateText->SetText(std::to_string(days));
  if (_parts.progressBar) {
    // The maximum goes first, so the new value is measured against this month's length and not the
    // previous one's.
    _parts.progressBar->SetMaxValue(days);
    _parts.progressBar->UpdateValue(cleared);
  }
  SetTrophyLevel(year, month);
}

void MonthlyUIController::HandleChallengeClear(const Korvi::DateTime& date) {
  Calender* calender = _parts.calender;
  if (!calender) return;
  DateSelector* selector = nullptr;
  for (DateSelector* s : calender->DateSelectors())
    if (s->Date() == date && s->Available().Value()) {
      selector = s;
      break;
    }
  // A day that is not on the page shown gets no stamp; its page shows its star.
  if (selector && _parts.stars) _parts.stars->StampDailyStar(*selector);
  // The stars are not marked again here, because MarkDailyStars would first take back the star
  // just stamped.
  FetchMonthlyProgress(date.Year(), date.Month());
  SetDateSelectable(date.Year(), date.Month());
}

void MonthlyUIController::SetTrophyLevel(int year, int month) {
  auto it = _scrollSnapPageTable.find(GetKey(year, month));
  // A month without a page, a trophy or a record to read from is left as it is.
  if (it == _scrollSnapPageTable.end() || !it->second.monthlyTrophy || !_dailyChallengeRecord) return;
  it->second.monthlyTrophy->SetTrophy(_dailyChallengeRecord->GetTrophyLevel(year, month));
}

}  // namespace zolt
