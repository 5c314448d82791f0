#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}

namespace app {

// The daily quest chain for the run, set up after the skins and the ads: read from
// content/dailyquest/daily_quest.json (skin currency, the wood skin's id, the
// picture of the daily challenge unlock, the box's sound), booted from its save, and
// counting normal games from then on. A bad content file throws with its field.
void SetUpDailyQuest(engine::Engine& engine);

// The home's quest widget, its interrupter and the reward box; does nothing
// without SetUpDailyQuest.
zolt::HomeScreen::WidgetBuilder DailyQuestWidgetBuilder(engine::Engine& engine);

}  // namespace app
