/*
 * Follows the "skin" slot and records the id of a skin that is owned at the moment it is equipped.
 */
#include "skin_model/model/LastAvailableSkinIdHandler.h"

#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemPossession.h"

namespace zolt {

void LastAvailableSkinIdHandler::StartHandling(const Equipment& equipment, const IItemPossessionChecker& possession) {
  // The slot must have been filled before this call, or the lookup throws. The checker is captured
  // by reference and must outlive the subscription.
  subscription_ = equipment.GetReactiveItem<IntegratedSkin>("skin").Subscribe(
      [this, &possession](const std::shared_ptr<IntegratedSkin>& skin) {
        if (skin && possession.CheckPossession(*skin)) lastAvailableSkinId_.SetValue(skin->Id());
      });
}

}  // namespace zolt
