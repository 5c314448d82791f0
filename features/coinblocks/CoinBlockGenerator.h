#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace zolt {

class CoinBlockManager;
class LevelUpEffectDone;

// Starts a conversion after each level-up effect: clamp(level, 2, 5) blocks, unless
// the remote switch "use_coin_block" is 0. Key A converts one block (a testing
// shortcut).
class CoinBlockGenerator : public engine::Component {
 public:
  static constexpr const char* kRemoteKey = "use_coin_block";

  explicit CoinBlockGenerator(CoinBlockManager& manager) : _coinBlockManager(&manager) {}
  ~CoinBlockGenerator() override;

  static int CountForLevel(int level);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLevelUpEffectDone(const LevelUpEffectDone& e);

  CoinBlockManager* _coinBlockManager;
  bool subscribed_ = false;
};

}  // namespace zolt
