/*
 * Adapts the skin manager to the score bonus interface under the id "skin".
 */
#pragma once
#include "core/scoring/IScoreBonusProvider.h"

namespace zolt {

class SkinBonusManager;

// The owned skins' bonus.
class SkinScoreBonusProvider : public IScoreBonusProvider {
 public:
  explicit SkinScoreBonusProvider(const SkinBonusManager& skins) : skins_(skins) {}
  std::string Id() const override { return "skin"; }
  int32_t GetScoreBonusPercent() const override;

 private:
  // Held by reference, so the manager must outlive this provider.
  const SkinBonusManager& skins_;
};

}  // namespace zolt
