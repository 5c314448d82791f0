#pragma once
#include "engine/scene/Component.h"
#include "home/statistics/SevenDayBests.h"

namespace engine {
class GameObject;
class LocalizedText;
}  // namespace engine

namespace zolt {

// The statistics screen's graph of the week's daily bests with the week's and
// today's best above it.
class DailyBestGraph : public engine::Component {
 public:
  struct Parts {
    SevenDayBests::DailyBest dailyBest;
    StatisticsBarGraph* statisticsBarGraph = nullptr;
    engine::GameObject* bestTextsParent = nullptr;
    engine::LocalizedText* localizedWeeklyBest = nullptr;
    engine::LocalizedText* localizedDailyBest = nullptr;
  };
  explicit DailyBestGraph(Parts parts) : _parts(std::move(parts)) {}

  void UpdateGraph();

 private:
  Parts _parts;
};

}  // namespace zolt
