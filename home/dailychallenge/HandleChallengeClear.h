#pragma once
#include "engine/ui/ComponentRef.h"
#include "framework/time/DateTime.h"
#include "home/screen/UIScreenInterrupter.h"

namespace zolt {

class GameOverEvent;
class MonthlyUIController;

// After a won daily level, stamps the cleared day when the daily challenge screen
// opens again; the screen ignores touches meanwhile.
class HandleChallengeClear : public UIScreenInterrupter {
 public:
  struct DailyChallengeClearData {
    bool cleared = false;
    Korvi::DateTime date;
  };

  // The component switched off while the stamp plays (the screen's input).
  HandleChallengeClear(engine::Component* graphicRaycaster, MonthlyUIController* monthlyUIController);
  ~HandleChallengeClear() override;

  bool ShouldInterrupt() override { return _dailyChallengeClearData.cleared; }
  engine::Task<> Interrupt() override;
  const DailyChallengeClearData& ClearData() const { return _dailyChallengeClearData; }

 protected:
  void Start() override;

 private:
  void OnGameOver(const GameOverEvent& e);

  engine::ComponentRef<engine::Component> _graphicRaycaster;
  engine::ComponentRef<MonthlyUIController> _monthlyUIController;
  DailyChallengeClearData _dailyChallengeClearData;
  bool _subscribed = false;
};

}  // namespace zolt
