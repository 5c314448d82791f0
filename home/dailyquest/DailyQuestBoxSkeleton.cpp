/*
 * Builds the reward box in code, as four parts made from one block sprite and three keyframed
 * animations. The animations are meant to play as ready, open, opened: each begins in the pose
 * where the one before ends, so the box does not jump between them.
 */
#include "home/dailyquest/DailyQuestBoxSkeleton.h"

#include "engine/render/ProceduralSprites.h"

namespace zolt {

std::shared_ptr<const engine::SkeletonData> DailyQuestBoxSkeleton() {
  // Built on the first call and shared by later callers, which is why it is handed out as const.
  static const std::shared_ptr<const engine::SkeletonData> data = [] {
    using engine::Color;
    auto d = std::make_shared<engine::SkeletonData>();
    const Color wood(0.72f, 0.42f, 0.2f), gold(0.98f, 0.8f, 0.3f), lid(0.8f, 0.48f, 0.24f);
    auto block = engine::ProceduralSprites::Block(wood);
    d->parts = {
        {"box", block, wood, {0, -0.25f}, {1.6f, 1.1f}, 0},
        {"band", block, gold, {0, -0.25f}, {0.25f, 1.1f}, 1},
        {"lid", block, lid, {0, 0.45f}, {1.8f, 0.4f}, 2},
        {"knot", block, gold, {0, 0.75f}, {0.45f, 0.3f}, 3},
    };
    engine::SkeletonAnimationData ready{"ready", 0.6f, {}};
    // The same keys go to each part, so the box wobbles as one. Width and height change in
    // opposite directions, as in 1.06 by 0.94, which keeps the area nearly constant.
    for (const char* p : {"box", "band", "lid", "knot"})
      ready.keys[p] = {{0, {0, 0}, 0, {1, 1}}, {0.15f, {0, -0.05f}, -4, {1.06f, 0.94f}},
                       {0.3f, {0, 0}, 4, {0.96f, 1.04f}}, {0.45f, {0, -0.05f}, -3, {1.04f, 0.96f}},
                       {0.6f, {0, 0}, 0, {1, 1}}};
    engine::SkeletonAnimationData open{"open", 0.5f, {}};
    // The last key has to equal the first key of the opened animation below.
    for (const char* p : {"lid", "knot"}) open.keys[p] = {{0, {0, 0}, 0, {1, 1}}, {0.5f, {0.3f, 0.9f}, 25, {1, 1}}};
    open.keys["box"] = {{0, {0, 0}, 0, {1, 1}}, {0.1f, {0, -0.05f}, 0, {1.08f, 0.9f}}, {0.5f, {0, 0}, 0, {1, 1}}};
    engine::SkeletonAnimationData opened{"opened", 0.5f, {}};
    // Starts and ends on the same key, with the lid rising from 0.9 to 1.0 in between.
    for (const char* p : {"lid", "knot"})
      opened.keys[p] = {
          {0, {0.3f, 0.9f}, 25, {1, 1}}, {0.25f, {0.3f, 1.0f}, 20, {1, 1}}, {0.5f, {0.3f, 0.9f}, 25, {1, 1}}};
    d->animations = {ready, open, opened};
    return std::shared_ptr<const engine::SkeletonData>(d);
  }();
  return data;
}

}  // namespace zolt
