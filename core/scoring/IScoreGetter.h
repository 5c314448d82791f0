#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/environment/IResetWithEnvironment.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class IScoreBonusProvider;

// What the rest of a game reads of its score.
class IScoreGetter : public Korvi::Save::ISaveable, public IResetWithEnvironment {
 public:
  virtual const engine::ReactiveProperty<int32_t>& CurrentScore() const = 0;
  // The score without the level factor.
  virtual int32_t DefaultScore() const = 0;
  virtual int32_t BlockCleared() const = 0;
  virtual const std::vector<std::shared_ptr<IScoreBonusProvider>>& ScoreBonusProviders() const = 0;
};

}  // namespace zolt
