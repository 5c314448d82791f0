#pragma once
#include <memory>

#include "engine/anim/SkeletonData.h"

namespace zolt {

// The reward box: a chest with a lid and a ribbon, with the animations "ready" (a
// wobble), "open" (the lid flies off) and "opened" (the lid hangs above).
std::shared_ptr<const engine::SkeletonData> DailyQuestBoxSkeleton();

}  // namespace zolt
