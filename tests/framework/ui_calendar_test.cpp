/*
 * Checks how a month is laid out over 42 date cells and how picking a day behaves, by driving a
 * real calendar with simulated taps on a headless engine. The fixture builds the cells and gathers
 * the dates the calendar raises in one list. The tests call FetchMonth first, since it gives the
 * cells their dates, then tap a cell or select by date and compare that list with the state of the
 * cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/calendar/Calender.h"

using namespace engine;
using Korvi::DateTime;

namespace {

// Six weeks of cells, 100 units apart, row by row from the upper left.
class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() : backend({"", 1, false}) {
    auto& root = backend.engine().CreateObject("UI");
    // The tree stays inactive until SetParts has run on the cells and on the calendar, so nothing
    // becomes active with its parts unset.
    root.SetActive(false);
    root.AddComponent<Canvas>();
    group = &root.AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    title = &root.AddChild("title").AddComponent<Text>();
    calender = &root.AddComponent<Calender>();
    std::vector<DateSelector*> cells;
    for (int i = 0; i < 42; ++i) {
      auto& go = root.AddChild("cell" + std::to_string(i));
      auto& rt = RectTransform::Ensure(go);
      rt.SetSizeDelta({90, 90});
      // CellCentre gives the screen coordinates that Tap uses; taking off {540, 960} turns them
      // into an offset from the anchor. Cell 8 is centred on (340, 1400), so its offset is (-200,
      // 440).
      rt.SetAnchoredPosition(CellCentre(i) - Vec2{540, 960});
      go.AddComponent<Image>();
      auto& toggle = go.AddComponent<Toggle>();
      auto& label = go.AddChild("label").AddComponent<Text>();
      // The label and the decorator lie on the cell, so both are taken out of pointer hits and
      // leave the tap to the cell's own image.
      label.SetRaycastTarget(false);
      auto& decorator = go.AddChild("decorator").AddComponent<Image>();
      decorator.SetRaycastTarget(false);
      auto& cell = go.AddComponent<DateSelector>();
      cell.SetParts(&toggle, &label, &decorator);
      cells.push_back(&cell);
    }
    calender->SetParts(title, group, cells);
    root.SetActive(true);
    calender->Initialize();
    backend.Step();
    // Subscribing last keeps anything raised during setup out of the list.
    sub = calender->OnDateSelected.Subscribe([this](const DateTime& d) { picked.push_back(d); });
  }
  static Vec2 CellCentre(int i) { return {240.0f + 100.0f * static_cast<float>(i % 7), 1500.0f - 100.0f * static_cast<float>(i / 7)}; }
  DateSelector& Cell(int i) { return *calender->DateSelectors()[static_cast<size_t>(i)]; }
  // Press and release get a step apiece, so the engine handles them in separate frames.
  void Tap(int i) {
    backend.PointerDown(CellCentre(i));
    backend.Step();
    backend.PointerUp();
    backend.Step();
  }

  // Members are destroyed in reverse order, so sub ends before the list its handler fills and
  // before the backend that runs the scene.
  HeadlessBackend backend;
  ToggleGroup* group = nullptr;
  Text* title = nullptr;
  Calender* calender = nullptr;
  std::vector<DateTime> picked;
  Subscription sub;
};

TEST_F(CalendarTest, MonthsStartingOnEachWeekdayFillTheirCells) {
  struct Case {
    int year, month, weekday, days;
  };
  // The months start on weekdays 0 (Sunday) to 6, so each possible shift is covered. February 2021
  // starts on 1 and fills cells 1 to 28; October 2022 starts on 6 and runs to cell 36, in the
  // sixth row.
  for (const Case& c : {Case{2023, 1, 0, 31}, Case{2021, 2, 1, 28}, Case{2022, 11, 2, 30}, Case{2022, 6, 3, 30},
                        Case{2022, 9, 4, 30}, Case{2022, 7, 5, 31}, Case{2022, 10, 6, 31}}) {
    // Checks the table itself, since a wrong weekday would shift the expectations below.
    ASSERT_EQ(static_cast<int>(DateTime(c.year, c.month, 1).DayOfWeek()), c.weekday);
    calender->FetchMonth(c.year, c.month);
    for (int i = 0; i < 42; ++i) {
      const bool inMonth = i >= c.weekday && i < c.weekday + c.days;
      SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " cell " + std::to_string(i));
      EXPECT_EQ(Cell(i).Available().Value(), inMonth);
      EXPECT_EQ(Cell(i).GetText()->enabled(), inMonth);
      if (inMonth) {
        EXPECT_EQ(Cell(i).GetText()->text(), std::to_string(i - c.weekday + 1));
        EXPECT_EQ(Cell(i).Date(), DateTime(c.year, c.month, i - c.weekday + 1));
      }
    }
  }
  EXPECT_TRUE(picked.empty());  // laying a month out selects nothing
}

TEST_F(CalendarTest, PickingADayRaisesOnceAndLocksTheCell) {
  calender->FetchMonth(2021, 2);
  EXPECT_EQ(title->text(), "Feb 2021");
  Tap(1);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], DateTime(2021, 2, 1));
  EXPECT_EQ(calender->SelectedDate(), DateTime(2021, 2, 1));
  EXPECT_EQ(Cell(1).GetText()->color(), Color::White());
  EXPECT_FALSE(Cell(1).GetToggle()->interactable());

  // A day that is already chosen raises nothing more, whether tapped or selected from code.
  Tap(1);
  Cell(1).Select();
  EXPECT_EQ(picked.size(), 1u);

  // Choosing another day frees the previous cell: off, interactable and black again.
  Tap(2);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_FALSE(Cell(1).GetToggle()->isOn());
  EXPECT_TRUE(Cell(1).GetToggle()->interactable());
  EXPECT_EQ(Cell(1).GetText()->color(), Color::Black());

  Tap(0);  // outside the month: not selectable
  EXPECT_EQ(picked.size(), 2u);
  EXPECT_EQ(Cell(0).GetText()->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(CalendarTest, DisabledCellKeepsItsDateAndCanStillBeSelected) {
  calender->FetchMonth(2021, 3);  // Monday the 1st, 31 days
  EXPECT_EQ(Cell(29).Date(), DateTime(2021, 3, 29));
  calender->FetchMonth(2021, 2);
  EXPECT_FALSE(Cell(29).Available().Value());
  EXPECT_EQ(Cell(29).Date(), DateTime(2021, 3, 29));
  // The lookup goes by the date a cell holds, not by its availability. February fills cells 1 to
  // 28, so cell 29 is unavailable, yet it still holds 29 March and is found.
  calender->SelectDate(DateTime(2021, 3, 29));
  EXPECT_TRUE(Cell(29).GetToggle()->isOn());
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], DateTime(2021, 3, 29));
  calender->SelectDate(DateTime(1999, 1, 1));  // nobody holds it
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(CalendarTest, DecoratorsTakeAColourOrClear) {
  calender->FetchMonth(2021, 2);
  Cell(3).SetDecorator(Color(1, 0, 0, 1));
  EXPECT_EQ(Cell(3).GetDecorator()->color(), (Color{1, 0, 0, 1}));
  Cell(3).SetDecorator();
  EXPECT_EQ(Cell(3).GetDecorator()->color(), Color::Clear());
  Cell(4).SetDecorator(Color(0, 1, 0, 1));
  Cell(4).SetSelectable(false);
  EXPECT_FALSE(Cell(4).GetToggle()->interactable());
  calender->FetchMonth(2021, 3);  // cell 0 is outside March: its decorator is cleared
  Cell(0).SetDecorator(Color(0, 1, 0, 1));
  calender->FetchMonth(2021, 3);
  EXPECT_EQ(Cell(0).GetDecorator()->color(), Color::Clear());
}

}  // namespace
