/*
 * Fills a grid of day cells for one month and passes a chosen day on to listeners. Selection by
 * date goes through the matching cell's toggle, whose listener calls back into the overload taking
 * a cell; that one records the date and raises the event. SetParts has to come before Initialize,
 * which hooks up the cells known by then.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/calendar/Calender.h"

void Calender::SetParts(engine::Text* monthYearText, engine::ToggleGroup* toggleGroup,
                        const std::vector<DateSelector*>& dateSelectors) {
  _monthYearText.Reset(monthYearText);
  _toggleGroup.Reset(toggleGroup);
  _dateSelectors.clear();
  for (DateSelector* d : dateSelectors) _dateSelectors.emplace_back(d);
}

// Leaves out cells whose reference is empty.
std::vector<DateSelector*> Calender::DateSelectors() const {
  std::vector<DateSelector*> out;
  for (auto& r : _dateSelectors)
    if (r) out.push_back(r.get());
  return out;
}

void Calender::Initialize() {
  for (DateSelector* d : DateSelectors()) d->Initialize(*this);
}

void Calender::FetchMonth(int year, int month) {
  const int days = Korvi::DateTime::DaysInMonth(year, month);
  const Korvi::DateTime first(year, month, 1);
  const int weekday = static_cast<int>(first.DayOfWeek());
  const std::vector<DateSelector*> cells = DateSelectors();
  const int n = static_cast<int>(cells.size());
  for (int i = 0; i < n; ++i) {
    // Blank cells come before the 1st: with weekday 3, index 2 gives day 0 and is disabled, index
    // 3 gives day 1.
    const int day = i - weekday + 1;
    if (day >= 1 && day <= days) cells[static_cast<size_t>(i)]->Enable(year, month, day);
    else cells[static_cast<size_t>(i)]->Disable();
  }
  if (_monthYearText) _monthYearText->SetText(first.ToString("MMM yyyy"));
}

void Calender::SelectDate(const Korvi::DateTime& date) {
  for (DateSelector* d : DateSelectors())
    if (d->Date() == date) {
      d->Select();
      return;
    }
}

void Calender::SelectDate(DateSelector& selector) {
  // Stored before the group and the listeners are told, so SelectedDate() is already the new day
  // in their handlers.
  _selectedDate = selector.Date();
  if (engine::ToggleGroup* group = _toggleGroup.get())
    if (engine::Toggle* t = selector.GetToggle()) group->NotifyToggleOn(*t);
  OnDateSelected.Invoke(_selectedDate);
}
