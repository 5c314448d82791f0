/*
 * Turns the JSON reward table into SurpriseReward records. Load reads the file and hands its root
 * to FromContent, which checks entries in order and resolves each item name against the catalogue.
 * The first bad field ends the whole load, so callers never get a partial table.
 */
#include "features/balloon/SurpriseReward.h"

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ContentNode.h"
#include "features/ui/ItemIcons.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/economy/items/SimpleItemAssets.h"

namespace zolt {

std::vector<SurpriseReward> SurpriseReward::Load(const Korvi::ItemSystem::SimpleItemAssets& items,
                                                 const std::string& file) {
  return FromContent(engine::ContentLoader::LoadJson(file), items);
}

std::vector<SurpriseReward> SurpriseReward::FromContent(const engine::ContentNode& root,
                                                        const Korvi::ItemSystem::SimpleItemAssets& items) {
  std::vector<SurpriseReward> rewards;
  engine::ContentNode list = root["rewards"];
  if (!list.IsArray()) list.Fail("expected an array");
  for (const engine::ContentNode& entry : list.Elements()) {
    SurpriseReward r;
    const std::string name = entry["item"].AsString();
    // The record keeps this bare pointer, so the catalogue's items must outlive the rewards.
    r.simpleItemReward.item = items.Find(name);
    if (!r.simpleItemReward.item) entry["item"].Fail("no item \"" + name + "\" in the item catalogue");
    r.simpleItemReward.amount = entry["amount"].AsInt();
    if (r.simpleItemReward.amount < 1) entry["amount"].Fail("expected 1 or more");
    r.simpleItemReward.sprite = ItemIcons::ForItem(name);
    r.rewardAdsPlacement.id = entry["placement_id"].AsInt();
    r.rewardAdsPlacement.Name = entry["placement"].AsString();
    if (r.rewardAdsPlacement.Name.empty()) entry["placement"].Fail("expected a non-empty name");
    r.actionId = entry["action_id"].AsInt();
    // Optional: when left out it is 0, so the generator, which draws entries with play count >=
    // appearFrom, can pick the reward from the first game on.
    r.appearFrom = entry.GetInt("appear_from", 0);
    if (r.appearFrom < 0) entry["appear_from"].Fail("expected 0 or more");
    rewards.push_back(std::move(r));
  }
  if (rewards.empty()) list.Fail("expected at least one reward");
  return rewards;
}

}  // namespace zolt
