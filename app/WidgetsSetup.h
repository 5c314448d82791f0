#pragma once
#include <map>
#include <string>
#include <vector>

#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}

namespace zolt {
struct NormalGameServices;
}

namespace app {

// The home's small shared popups and the leaderboard, as one builder of the home's
// widgets: the credits "credit" (opened from the options), the message popup
// "message", the popup of the desktop's local boards, and the leaderboard button,
// which signs in, reports the best score and the rank and opens the board. The
// close buttons of these popups answer the back key.
zolt::HomeScreen::WidgetBuilder AppWidgets(engine::Engine& engine, zolt::NormalGameServices& services);

// The desktop's leaderboard view: the local scores of each board (best first) in a
// popup of the home, when the home is open.
void ShowLocalBoards(const std::map<std::string, std::vector<long long>>& boards);

}  // namespace app
