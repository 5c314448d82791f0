#pragma once
#include <vector>

#include "core/result/GameOverUI.h"
#include "core/result/InGameCoinCounter.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"

class CounterText;
namespace Korvi {
struct AudioClipObject;
}
namespace KorviCorp::UI {
class UIElementGroup;
}
namespace engine {
class Button;
class GameObject;
class LocalizedText;
class RectTransform;
class Text;
}  // namespace engine

namespace zolt {

class GameOverFooterUI;
class ScoreBonusEntry;
class NormalGameOverHandler;

// The Normal, Timer and Triple result: the score counted up with one row per score
// bonus, a day's or all-time best marked, then the footer with the coins.
class NormalGameOverUI : public GameOverUI {
 public:
  static constexpr float kRowShift = 70;
  static constexpr const char* kScoreKey = "result_score";
  static constexpr const char* kDailyBestKey = "result_daily_best";
  static constexpr const char* kBestKey = "result_best";

  static engine::Event<>& MissionComplete();
  static engine::Event<>& FooterShown();

  // Scene data; any may be null (that part is then skipped).
  struct Parts {
    engine::Color dailyBestColor{0.45f, 0.85f, 1, 1};
    engine::Color globalBestColor{1, 0.82f, 0.25f, 1};
    engine::Color normalColor = engine::Color::White();
    CounterText* scoreText = nullptr;
    KorviCorp::UI::UIElementGroup* screenGroup = nullptr;
    KorviCorp::UI::UIElementGroup* scoreGroup = nullptr;
    GameOverFooterUI* footer = nullptr;
    IInGameCoinCounter* coinUi = nullptr;
    const Korvi::AudioClipObject* clearAudio = nullptr;
    engine::LocalizedText* scoreLabel = nullptr;
    engine::RectTransform* scorePanel = nullptr;
    engine::RectTransform* footerPanel = nullptr;
    engine::GameObject* bonusReport = nullptr;  // the rows go under it
    engine::Prefab bonusEntryTemplate;          // a row: its object carries a ScoreBonusEntry
    engine::Button* returnToHomeButton = nullptr;
  };
  explicit NormalGameOverUI(Parts parts) : p_(parts) {}
  ~NormalGameOverUI() override;

  void Initialize(NormalGameOverHandler& handler);

  // Each bonus's share of the score, in list order: bonus / (sum + 100) x score,
  // truncated; the base counted first is the score less these.
  static std::vector<int> BonusRowPoints(const GameCompletePayload& payload);
  GameOverState State() const { return state_; }
  const std::vector<engine::GameObject*>& Rows() const { return rows_; }

 protected:
  engine::Task<> Play() override;
  void OnDestroy() override;

 private:
  struct Timings {
    float screenOn;
    int afterScreenMs;
    int afterFooterMs;
  };
  engine::Task<> PlayScoreCounter();
  void SetGameOverState();
  void Hide();
  void ClearRows();

  Parts p_;
  NormalGameOverHandler* handler_ = nullptr;
  engine::Subscription completeSub_, restartSub_;
  engine::ComponentRef<engine::Button> homeRef_;  // may go first at teardown
  int homeListener_ = 0;
  GameOverState state_ = GameOverState::NORMAL;
  std::vector<engine::GameObject*> rows_;
  std::vector<ScoreBonusEntry*> entries_;
  engine::Vec2 scorePanelHome_, footerPanelHome_;
};

}  // namespace zolt
