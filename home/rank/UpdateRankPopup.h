#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "core/events/GameCompletePayload.h"
#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"
#include "shell_base/ads/AdsPlacement.h"
#include "skin_model/model/ItemLockManager.h"

class AwaitableButton;
namespace engine {
class Image;
class LocalizedText;
class Text;
}  // namespace engine
namespace Korvi::Currency {
class CurrencyType;
}

namespace zolt {

class DoubleCoinHandler;
class ITesselSkinItem;
class InGameConfig;
class RankManager;
class RankMedal;
class RankUpdateTransportableHandler;

// The queue of skins a rank-up unlocked, shared with whoever opened the popup.
using UnlockedSkinQueue = std::shared_ptr<std::deque<LockInfo>>;

// The popup "update_rank": the blocks a game added to the rank gauge, one full gauge
// and a medal punch per rank gained, then (after a rank-up) the unlocked skins, the
// reward and its flights to the footer.
class UpdateRankPopup : public UIPopup {
 public:
  static constexpr const char* kId = "update_rank";
  static constexpr const char* kRankUpClip = "rank_up";
  static constexpr int kDoubleCoinActionId = 40007;

  struct Parts {
    RankManager* rankManager = nullptr;
    InGameConfig* inGameConfig = nullptr;
    engine::GameObject* medalSlot = nullptr;
    engine::GameObject* gauge = nullptr;
    engine::Image* filledGauge = nullptr;
    engine::LocalizedText* expPlusText = nullptr;
    engine::GameObject* rankUpText = nullptr;
    engine::GameObject* unlockTextPoint = nullptr;
    engine::Prefab unlockedLineTemplate;  // carries a SkinUnlockedText
    RankUpdateTransportableHandler* transportHandler = nullptr;
    // Take or double the reward once the footer is unlocked; null: always the
    // single collect button.
    DoubleCoinHandler* doubleCoinHandler = nullptr;
    AdsPlacement doubleCoinPlacement{kDoubleCoinActionId, "rv_rankup"};
    const Korvi::Currency::CurrencyType* coin = nullptr;
    engine::GameObject* singleCoinObject = nullptr;
    AwaitableButton* singleCoinButton = nullptr;
    engine::Text* singleCoinText = nullptr;
  };
  explicit UpdateRankPopup(Parts parts) : _p(std::move(parts)) {}

  // What the last sequence did (tests and diagnostics).
  int Punches() const { return _punches; }
  int LineCount() const { return static_cast<int>(_skinUnlockedTexts.size()); }
  bool Running() const { return _running; }
  RankMedal* BorrowedMedal() const;

 protected:
  void OnAwake() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;

 private:
  void SetToInitialState();
  engine::Task<> Handle();
  engine::Task<> RankUpDisappear();
  void Scale(engine::GameObject* go, float s);

  Parts _p;
  RemovedBlocksSumResult _rankResult{};
  UnlockedSkinQueue _itemUnlocked;
  std::vector<engine::GameObject*> _skinUnlockedTexts;
  std::vector<std::shared_ptr<ITesselSkinItem>> _skinUnlockedList;
  int _coinGet = 0;
  engine::ComponentRef<RankMedal> _rankMedal;
  int _punches = 0;
  bool _running = false;
};

}  // namespace zolt
