#pragma once
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/time/DateTime.h"
#include "framework/ui/calendar/DateSelector.h"

// A month grid of day cells, row by row, each row Sunday to Saturday (at least 37
// cells, a six-week grid has 42). Exactly one day is switched on at a time.
class Calender : public engine::Component {
 public:
  engine::Event<const Korvi::DateTime&> OnDateSelected;

  void SetParts(engine::Text* monthYearText, engine::ToggleGroup* toggleGroup,
                const std::vector<DateSelector*>& dateSelectors);

  // Once, before the first month is shown.
  void Initialize();
  // Lays the month out; selects nothing.
  void FetchMonth(int year, int month);
  // Switches on the first cell holding exactly that date, enabled or not.
  void SelectDate(const Korvi::DateTime& date);
  // A cell's toggle went on.
  void SelectDate(DateSelector& selector);

  const Korvi::DateTime& SelectedDate() const { return _selectedDate; }
  engine::ToggleGroup* GetToggleGroup() const { return _toggleGroup.get(); }
  std::vector<DateSelector*> DateSelectors() const;

 private:
  Korvi::DateTime _selectedDate;
  engine::ComponentRef<engine::Text> _monthYearText;
  engine::ComponentRef<engine::ToggleGroup> _toggleGroup;
  std::vector<engine::ComponentRef<DateSelector>> _dateSelectors;
};
