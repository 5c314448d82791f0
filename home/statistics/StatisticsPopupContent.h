#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "home/statistics/SevenDayBests.h"

namespace engine {
class Text;
}

namespace zolt {

// The once-a-day statistics popup's content: the week's graph, the week's best and
// today's best, coloured as a record when today is the week's first best day.
class StatisticsPopupContent : public engine::Component {
 public:
  static constexpr const char* kWeeklyBestFormat = "<color=#ff7e00>Weekly Best : <color=#ffb400><b>";

  struct Parts {
    SevenDayBests::DailyBest dailyBest;
    StatisticsBarGraph* statisticsBarGraph = nullptr;
    engine::Text* weeklyBestText = nullptr;
    engine::Text* dailyBestText = nullptr;
    engine::Text* dailyBestText2 = nullptr;
    engine::Color dailyBestColor, globalBestColor;
  };
  explicit StatisticsPopupContent(Parts parts) : _parts(std::move(parts)) {}

  void Fill();

 protected:
  void Start() override { Fill(); }

 private:
  Parts _parts;
};

}  // namespace zolt
