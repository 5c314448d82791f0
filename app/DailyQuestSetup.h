#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}
namespace zolt {
class DailyQuestManager;
class SkinInfoTable;
class SkinSystemBoot;
}  // namespace zolt

namespace app {

// The daily quest chain's content for the run, read after the skins and the ads:
// content/dailyquest/daily_quest.json (skin currency, the wood skin's id, the
// picture of the daily challenge unlock, the box's sound). A bad content file throws
// with its field.
void SetUpDailyQuest(engine::Engine& engine);

// Makes the quest chain once the boot has read the skin catalogue, and keeps the
// skin a finished quest unlocked out of the rank locks. The boot's first step
// initialises the answer from its save. None without SetUpDailyQuest.
zolt::DailyQuestManager* ConnectDailyQuestBoot(engine::Engine& engine, const zolt::SkinInfoTable& skins,
                                                zolt::SkinSystemBoot& skinSystem);

// The home's quest widget, its interrupter and the reward box; does nothing
// without SetUpDailyQuest.
zolt::HomeScreen::WidgetBuilder DailyQuestWidgetBuilder(engine::Engine& engine);

}  // namespace app
