#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/time/DateTime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace zolt {

class StatisticsBar;

// The bar graph of seven days' bests, oldest on the left, with the month names
// above and a line between the last day of one month and the first of the next.
class StatisticsBarGraph : public engine::Component {
 public:
  struct BarData {
    float value = 0;
    Korvi::DateTime date;
  };

  struct Parts {
    std::vector<StatisticsBar*> statisticsBars;
    engine::Text* monthText = nullptr;
    engine::GameObject* monthLine = nullptr;
  };
  explicit StatisticsBarGraph(Parts parts) : _parts(std::move(parts)) {}

  // "JANUARY" to "DECEMBER"; "ERR" for any other number.
  static std::string MonthIntToText(int month);
  // The month's name in the selected locale ("month_1" to "month_12"), the English
  // name above without a table.
  static std::string MonthName(int month);

  // Bar heights run from min (a tenth of the height) to max (the full height).
  void FetchValues(const std::vector<BarData>& data, float min, float max);

  int MonthBoundary() const { return _monthBoundary; }
  const std::string& MonthLabel() const { return _monthLabel; }
  bool MonthLineShown() const;

 protected:
  void LateUpdate() override;

 private:
  Parts _parts;
  int _monthBoundary = -1;
  std::string _monthLabel;
};

}  // namespace zolt
