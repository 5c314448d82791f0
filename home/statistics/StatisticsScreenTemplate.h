#pragma once
#include <functional>

#include "home/statistics/SevenDayBests.h"

namespace engine {
class GameObject;
}

namespace zolt {

class StatisticsUIScreen;

// Builds the screen "statistics" under a screen layer's object: a title, the week's
// and today's best, and the seven bars with their day tags and month names.
StatisticsUIScreen& BuildStatisticsScreen(engine::GameObject& screens, SevenDayBests::DailyBest dailyBest,
                                          std::function<void()> fetchRank = {});

}  // namespace zolt
