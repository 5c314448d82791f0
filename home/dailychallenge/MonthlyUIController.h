#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"

class Calender;
class DateSelector;
class ProgressBarUI;

namespace zolt {

class DailyChallengeData;
class DailyChallengeDecoratorManager;
class DailyChallengeRecord;
class DailyStarController;
class MonthlyTrophy;

// The month pages of the daily challenge (one trophy page per available month)
// and the one calendar below them, which shows the month of the page in view:
// playable days, a star on each cleared day, each day's decoration colour and the
// month's progress. The selection goes to the latest playable day not cleared
// yet, else the latest playable day; a month without a playable day selects
// nothing and switches the play button off.
class MonthlyUIController : public engine::Component {
 public:
  struct Parts {
    Calender* calender = nullptr;
    DailyStarController* stars = nullptr;
    engine::Text* progress0 = nullptr;
    engine::Text* progress1 = nullptr;
    engine::Text* lastDateText = nullptr;
    ProgressBarUI* progressBar = nullptr;
    engine::HorizontalScrollSnap* scrollSnap = nullptr;
    engine::ScrollRect* trophyScrollRect = nullptr;
    engine::Button* playButton = nullptr;  // may be null
    // Builds one month page under the given object and answers its trophy.
    std::function<MonthlyTrophy&(engine::GameObject& page, int year, int month)> buildPage;
  };
  struct MonthPageData {
    int pageIndex = 0;
    MonthlyTrophy* monthlyTrophy = nullptr;
  };

  explicit MonthlyUIController(Parts parts) : _parts(std::move(parts)), _snap(_parts.scrollSnap) {}

  static int GetKey(int year, int month) { return year * 100 + month; }

  void Initialize(std::shared_ptr<const DailyChallengeData> data, DailyChallengeRecord& record,
                  const DailyChallengeDecoratorManager* decoratorManager);
  void LinkFixScrollRectToDateSelectors();
  void CreateTrophyAndLinkScroll();
  void AddMonth(int index, int year, int month);
  void ShowUIOf(int year, int month);
  void ShowCalenderOf(int year, int month);
  // True when a day got selected.
  bool SetDateSelectable(int year, int month);
  void FetchMonthlyProgress(int year, int month);
  void HandleChallengeClear(const Korvi::DateTime& date);
  void SetTrophyLevel(int year, int month);

  const std::map<int, MonthPageData>& PageTable() const { return _scrollSnapPageTable; }
  // Whether the month shown offers a day to play.
  bool HasSelection() const { return _hasSelection; }

 protected:
  void OnDestroy() override;

 private:
  Parts _parts;
  std::shared_ptr<const DailyChallengeData> _dailyChallengeData;
  DailyChallengeRecord* _dailyChallengeRecord = nullptr;
  const DailyChallengeDecoratorManager* _dailyChallengeDecoratorManager = nullptr;
  std::map<int, MonthPageData> _scrollSnapPageTable;
  // The snapper may go first when the scene is torn down.
  engine::ComponentRef<engine::HorizontalScrollSnap> _snap;
  std::vector<int> _pageListeners;
  bool _hasSelection = false;
};

}  // namespace zolt
