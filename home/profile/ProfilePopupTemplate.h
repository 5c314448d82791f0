#pragma once
#include "engine/scene/GameObject.h"

namespace zolt {

class DailyChallengeRecord;
class HighScoreManager;
class RankManager;

// The popup "profile" over the player's records (any of them may be null).
engine::Prefab ProfilePopupTemplate(RankManager* rankManager, HighScoreManager* highScores,
                                    DailyChallengeRecord* dailyChallengeRecord);

}  // namespace zolt
