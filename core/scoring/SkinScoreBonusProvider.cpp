#include "core/scoring/SkinScoreBonusProvider.h"

#include "skins/model/SkinBonusManager.h"

namespace zolt {

int32_t SkinScoreBonusProvider::GetScoreBonusPercent() const { return skins_.GetTotalBonus(); }

}  // namespace zolt
