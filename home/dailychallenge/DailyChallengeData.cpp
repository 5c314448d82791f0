/*
 * Holds the daily levels by year, month and day, and answers which level belongs to a date and
 * which months can be offered. Load checks the content as it builds the tree, so that each
 * template's index matches its position in the month. The same index format is decoded elsewhere
 * when a game ends, which is why the encoder and decoder here must stay exact inverses.
 */
#include "home/dailychallenge/DailyChallengeData.h"

#include "core/gameflow/GameTemplateLibrary.h"
#include "core/records/DebugModeSettings.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

// 7 March 2025 becomes 25 * 10000 + 3 * 100 + 7 = 250307. Years before 2000 give negative numbers,
// which the decoder rejects.
int EncodeDailyIndex(int year, int month, int day) { return (year - 2000) * 10000 + month * 100 + day; }

std::optional<Korvi::DateTime> DecodeDailyIndex(int index) {
  if (index < 0) return std::nullopt;
  const int year = index / 10000 + 2000;
  const int month = (index % 10000) / 100;
  const int day = index % 100;
  // Checks against the real length of the month: 250230 splits into 2025, 2 and 30, and is refused
  // because February 2025 has 28 days.
  if (month < 1 || month > 12 || day < 1 || day > Korvi::DateTime::DaysInMonth(year, month)) return std::nullopt;
  return Korvi::DateTime(year, month, day);
}

const GameTemplate* DailyChallengeData::MonthData::GetGameTemplateOfDay(int day) const {
  // Days count from 1 and the vector from 0. A month may hold fewer templates than days, and the
  // days past its end get null.
  if (day <= 0 || day > static_cast<int>(dailyTemplates.size())) return nullptr;
  return dailyTemplates[static_cast<size_t>(day - 1)].get();
}

std::shared_ptr<const DailyChallengeData> DailyChallengeData::Load(const engine::ContentNode& asset,
                                                                   const DealingLibrary& dealing) {
  std::vector<YearData> years;
  for (const engine::ContentNode& y : asset["years"].Elements()) {
    YearData year;
    year.year = y["year"].AsInt();
    if (year.year < 2000 || year.year > 2200) y["year"].Fail("the year must lie in 2000..2200");
    for (const engine::ContentNode& m : y["months"].Elements()) {
      MonthData month;
      month.month = m["month"].AsInt();
      if (month.month < 1 || month.month > 12) m["month"].Fail("the month must lie in 1..12");
      // A fresh library for each month keeps positions starting at 0, which the day check below
      // relies on.
      GameTemplateLibrary lib;
      lib.Load(m, dealing);
      const int days = Korvi::DateTime::DaysInMonth(year.year, month.month);
      if (static_cast<int>(lib.All().size()) > days) m["templates"].Fail("more templates than days in the month");
      for (size_t i = 0; i < lib.All().size(); ++i) {
        const GameTemplate& t = *lib.All()[i];
        const engine::ContentNode tn = m["templates"][i];
        // The game reports its index back, and the clear is recorded on that day.
        if (t.gameMode != GameMode::Number) tn["gameMode"].Fail("a daily template plays the Number mode");
        // Position i stands for day i + 1, so a template that is missing or out of order in the
        // middle of a month shows up here as a wrong index.
        if (t.index != EncodeDailyIndex(year.year, month.month, static_cast<int>(i) + 1))
          tn["index"].Fail("the index must encode the template's own day");
      }
      month.dailyTemplates = lib.All();
      year.monthData.push_back(std::move(month));
    }
    years.push_back(std::move(year));
  }
  return std::make_shared<const DailyChallengeData>(std::move(years));
}

// The first match wins. The pointer leads into this object's own storage, so it is valid only
// while the data lives.
const DailyChallengeData::YearData* DailyChallengeData::GetYearData(int year) const {
  for (const YearData& y : _yearData)
    if (y.year == year) return &y;
  return nullptr;
}

const DailyChallengeData::MonthData* DailyChallengeData::GetMonthData(int year, int month) const {
  const YearData* y = GetYearData(year);
  if (!y) return nullptr;
  for (const MonthData& m : y->monthData)
    if (m.month == month) return &m;
  return nullptr;
}

const GameTemplate* DailyChallengeData::GetDailyChallengeTemplate(const Korvi::DateTime& date) const {
  const MonthData* m = GetMonthData(date.Year(), date.Month());
  return m ? m->GetGameTemplateOfDay(date.Day()) : nullptr;
}

// With today at 7 March 2025, April 2025 and January 2026 have not come, while March 2025 and
// December 2024 have. The current month counts from its first day, so days still ahead in it are
// not filtered here.
bool DailyChallengeData::MonthHasNotCome(const YearData& yearData, const Korvi::DateTime& today, int monthIndex) {
  if (yearData.year > today.Year()) return true;
  return yearData.year == today.Year() && monthIndex > today.Month();
}

std::vector<std::pair<int, int>> DailyChallengeData::GetAvailableMonths() const {
  return GetAvailableMonths(Korvi::KorviDateTime::Today(), DebugModeSettings::IsDebugMode());
}

// Months come out in the order of the loaded content, without sorting. Debug mode lists future
// months as well.
std::vector<std::pair<int, int>> DailyChallengeData::GetAvailableMonths(const Korvi::DateTime& today,
                                                                        bool debug) const {
  std::vector<std::pair<int, int>> out;
  for (const YearData& y : _yearData)
    for (const MonthData& m : y.monthData)
      if (debug || !MonthHasNotCome(y, today, m.month)) out.emplace_back(y.year, m.month);
  return out;
}

}  // namespace zolt
