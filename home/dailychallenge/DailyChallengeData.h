#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gameflow/GameTemplate.h"
#include "engine/assets/ContentNode.h"
#include "framework/time/DateTime.h"

namespace zolt {

class DealingLibrary;

// The daily levels by year and month, as the downloaded bundle holds them. The
// asset reads:
//   {"years": [{"year": 2026, "months": [{"month": 12, "templates": [ <template> ]}]}]}
// with the templates in the game-template format, day d at position d - 1.
class DailyChallengeData {
 public:
  static constexpr const char* kAssetPath = "Assets/_DailyChallenge/Daily Challenge Data.asset";

  struct MonthData {
    int month = 0;
    std::vector<std::shared_ptr<const GameTemplate>> dailyTemplates;
    const GameTemplate* GetGameTemplateOfDay(int day) const;
  };
  struct YearData {
    int year = 0;
    std::vector<MonthData> monthData;
  };

  // Throws engine::ContentError naming the field (a bad month, a template the
  // template reader refuses, or one whose index does not encode its own day).
  static std::shared_ptr<const DailyChallengeData> Load(const engine::ContentNode& asset,
                                                        const DealingLibrary& dealing);
  explicit DailyChallengeData(std::vector<YearData> years) : _yearData(std::move(years)) {}

  const GameTemplate* GetDailyChallengeTemplate(const Korvi::DateTime& date) const;
  const YearData* GetYearData(int year) const;
  const MonthData* GetMonthData(int year, int month) const;
  // (year, month) in authoring order, without the months after today's unless debug.
  std::vector<std::pair<int, int>> GetAvailableMonths() const;
  std::vector<std::pair<int, int>> GetAvailableMonths(const Korvi::DateTime& today, bool debug) const;
  static bool MonthHasNotCome(const YearData& yearData, const Korvi::DateTime& today, int monthIndex);

  const std::vector<YearData>& Years() const { return _yearData; }

 private:
  std::vector<YearData> _yearData;
};

// A daily template's index encodes its date as (year - 2000) * 10000 + month * 100 + day.
int EncodeDailyIndex(int year, int month, int day);
// The date of an index, or nullopt when it names no calendar day.
std::optional<Korvi::DateTime> DecodeDailyIndex(int index);

}  // namespace zolt
