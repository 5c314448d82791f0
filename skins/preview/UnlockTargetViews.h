#pragma once
#include "skin_model/loading/SkinUnlockCondition.h"
#include "skins/preview/UnlockByPurchaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zolt {

// The unlock views of the target conditions. The preview's panel shows only the
// purchase view, since the skin system sells every skin it does not give away.

// "Get Level {0}" with the condition's level.
class UnlockByLevelView : public UnlockInfoView {
 public:
  explicit UnlockByLevelView(engine::Text* description) : _description(description) {}
  void Fetch(const UnlockByLevel& condition);

 private:
  engine::Text* _description;
};

// How far the player's accumulated score is toward the target: a bar, the target
// and both numbers.
class UnlockByScoreAccView : public UnlockInfoView {
 public:
  struct Parts {
    engine::Image* barFill = nullptr;
    engine::Text* description = nullptr;
    engine::Text* status = nullptr;
  };
  explicit UnlockByScoreAccView(Parts parts) : _p(parts) {}
  void Fetch(const UnlockByScoreAcc& condition);

 private:
  Parts _p;
};

class UnlockByMissionView : public UnlockInfoView {};

}  // namespace zolt
