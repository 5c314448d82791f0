#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "home/dailyquest/DailyQuest.h"

class UIFrame;
namespace engine {
class LocalizedText;
class RectTransform;
}  // namespace engine

namespace zolt {

class DailyQuestManager;
class QuestMarker;

// The home screen's daily quest: its name, one marker per game to play, a star on
// each counted game and a marker walking along the bar. It never polls the chain:
// it catches up when asked (after games), and swaps to a new day's quest by itself
// while the home is in view. A completed quest opens the reward box, and the next
// quest comes in once the box closed.
class DailyQuestUI : public engine::Component {
 public:
  static constexpr const char* kHomeScreen = "home";
  static constexpr const char* kBoxPopup = "daily_box";

  struct LocalizedQuestName {
    DailyQuest::Type type;
    std::string localizedString;  // a key of the text tables
  };
  struct Parts {
    UIFrame* uiFrame = nullptr;
    DailyQuestManager* dailyQuestManager = nullptr;
    engine::RectTransform* progressMarker = nullptr;
    engine::RectTransform* progressMarkerImage = nullptr;
    engine::RectTransform* progressBar = nullptr;
    // At least as many as the largest objective (3).
    std::vector<QuestMarker*> questMarkers;
    engine::LocalizedText* questNameLocalize = nullptr;
    std::vector<LocalizedQuestName> localizedQuestNames;
  };
  explicit DailyQuestUI(Parts parts);

  // Catches up with the chain: the progress step for `quest` (after swapping to it
  // when it is another day's), then the box when the quest shown is complete.
  engine::Task<> FetchDailyQuest(std::shared_ptr<DailyQuest> quest);
  // Swaps the quest shown with an animation, then calls back.
  void ReplaceQuest(std::shared_ptr<DailyQuest> nextQuest, std::function<void()> callback);
  // Lays the widget out for the quest at once.
  void SetupDailyQuest(std::shared_ptr<DailyQuest> quest, bool setProgressMarkerAtFirst);
  bool ShouldReplaceQuest(const std::shared_ptr<DailyQuest>& quest) const;

  const std::shared_ptr<DailyQuest>& QuestShowing() const { return _questShowing; }
  bool Fetching() const { return _fetching; }

 protected:
  void Start() override;

 private:
  engine::SequenceHandle ProgressMarker();
  void TurnOnPrev(engine::SequenceHandle& sequence);
  void ProgressMarkerAndHandleReward();
  void HandleQuestComplete();
  void CompleteFetch();
  float BarWidth() const;

  Parts _parts;
  std::vector<engine::ComponentRef<QuestMarker>> _questMarkers;
  std::shared_ptr<DailyQuest> _questShowing;
  bool _fetching = false;
  engine::CompletionSource<> _taskCompletionSource;
  engine::Subscription _dayPassed;
  engine::Subscription _boxClosed;
  bool _awaitingBox = false;
};

}  // namespace zolt
