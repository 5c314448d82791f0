/*
 * Answers the score bonus query with the skin manager's current total.
 */
#include "core/scoring/SkinScoreBonusProvider.h"

#include "skin_model/model/SkinBonusManager.h"

namespace zolt {

int32_t SkinScoreBonusProvider::GetScoreBonusPercent() const { return skins_.GetTotalBonus(); }

}  // namespace zolt
