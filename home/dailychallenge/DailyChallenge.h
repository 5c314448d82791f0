#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIScreen.h"

class Calender;

namespace zolt {

class DailyChallengeData;
class DailyChallengeDecoratorManager;
class DailyChallengeRecord;
class GameOverEvent;
class IGameStartChannel;
class LoadingSystem;
class MonthlyUIController;

// The screen "daily_challenge": a month calendar of downloaded daily levels. Its
// first opening waits for the data behind the loading screen and builds the month
// pages; a failed or stalled download releases the loading screen, says so on the
// screen and is tried again at the next opening. A won daily level is recorded
// when its game ends.
class DailyChallenge : public UIScreen {
 public:
  static constexpr const char* kScreenId = "daily_challenge";
  static constexpr const char* kImmediateStartToday = "immediate_start_today";
  static constexpr const char* kDayPassed = "day_passed";
  static constexpr const char* kLoadingMessageKey = "daily_challenge_loading";
  static constexpr const char* kFailedMessageKey = "daily_challenge_failed";

  struct Parts {
    engine::Canvas* canvas = nullptr;
    Calender* calender = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* statusText = nullptr;  // the download failure notice
    IGameStartChannel* gameStartController = nullptr;
    LoadingSystem* loadingSystem = nullptr;
    DailyChallengeDecoratorManager* decoratorManager = nullptr;
    MonthlyUIController* monthlyUIController = nullptr;
  };
  explicit DailyChallenge(Parts parts) : _parts(parts) {}
  ~DailyChallenge() override;

  engine::Event<> OnInitialized;

  void Initialize() override;
  void Play();
  bool IsInitialized() const { return _isInitialized; }
  // True while an opening waits for the data.
  bool IsWaitingForData() const { return _settingUp; }

 protected:
  void OnAwake() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  engine::Task<> OpenAsync(bool immediateStart, bool dayPassed);
  engine::Task<bool> InitializeDailyChallenge();
  void OnGameOverEvent(const GameOverEvent& e);
  void ShowFooter(bool show);

  Parts _parts;
  DailyChallengeRecord* _dailyChallengeRecord = nullptr;
  std::shared_ptr<const DailyChallengeData> _dailyChallengeData;
  bool _isInitialized = false;
  bool _settingUp = false;
  bool _monthShown = false;  // the first opening has turned to today's month
  bool _subscribed = false;
  bool _footerHidden = false;
  int _playListener = 0;
  int _closeListener = 0;
};

}  // namespace zolt
