#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell_base/ads/AdsPlacement.h"

namespace engine {
class ContentNode;
class Sprite;
}  // namespace engine
namespace Korvi::ItemSystem {
class SimpleItem;
class SimpleItemAssets;
}  // namespace Korvi::ItemSystem

namespace zolt {

// One reward a balloon can carry.
struct SurpriseReward {
  struct SimpleItemReward {
    std::shared_ptr<const engine::Sprite> sprite;
    const Korvi::ItemSystem::SimpleItem* item = nullptr;
    int amount = 0;
  };
  SimpleItemReward simpleItemReward;
  AdsPlacement rewardAdsPlacement;
  int actionId = 0;
  int appearFrom = 0;  // the play count from which it can be drawn

  static constexpr const char* kDefaultFile = "economy/surprise_rewards.json";

  // The reward table; a bad file throws with the file and the field. Items are
  // looked up by name in the catalogue; sprites are the items' own icons.
  static std::vector<SurpriseReward> Load(const Korvi::ItemSystem::SimpleItemAssets& items,
                                          const std::string& file = kDefaultFile);
  static std::vector<SurpriseReward> FromContent(const engine::ContentNode& root,
                                                 const Korvi::ItemSystem::SimpleItemAssets& items);
};

}  // namespace zolt
