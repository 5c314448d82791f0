#pragma once
#include <vector>

#include "home/dailychallenge/DailyChallengeDecoratorManager.h"
#include "home/screen/HomeScreen.h"

namespace zolt {

class DailyChallenge;
class Equipment;
class HomeDailyChallengeButton;
class InGameConfig;
class LoadingSystem;
class MonthlyUIController;
class HandleChallengeClear;

// What the daily challenge needs from the app; all may be null but the frame's.
struct DailyChallengeScreenConfig {
  IGameStartChannel* gameStart = nullptr;
  LoadingSystem* loading = nullptr;
  Equipment* equipment = nullptr;
  const InGameConfig* inGameConfig = nullptr;
  std::vector<DailyChallengeDecoratorManager::DecoratorData> decorators;
};

struct DailyChallengeScreenParts {
  DailyChallenge* screen = nullptr;
  MonthlyUIController* monthly = nullptr;
  HandleChallengeClear* clearHandler = nullptr;
  HomeDailyChallengeButton* homeButton = nullptr;
};

// Adds the screen "daily_challenge" to the home frame (with its interrupt queue
// and clear stamp) and the daily challenge tile to the home screen.
DailyChallengeScreenParts BuildDailyChallenge(HomeScreen& home, const DailyChallengeScreenConfig& config);

// The builder the app hands the home screen; config must outlive the scene.
HomeScreen::WidgetBuilder DailyChallengeBuilder(const DailyChallengeScreenConfig* config);

}  // namespace zolt
