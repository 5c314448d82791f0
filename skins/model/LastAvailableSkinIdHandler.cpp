/*
 * Records the id of each owned skin that enters the skin slot, for use when an equipped skin is no
 * longer owned.
 */
#include "skins/model/LastAvailableSkinIdHandler.h"

#include "skins/model/Equipment.h"
#include "skins/model/IntegratedSkin.h"
#include "skins/model/ItemPossession.h"

namespace zolt {

void LastAvailableSkinIdHandler::StartHandling(const Equipment& equipment, const IItemPossessionChecker& possession) {
  // The possession checker is captured by reference and must outlive the subscription. An empty
  // slot or an unowned skin leaves the recorded id as it was.
  subscription_ = equipment.GetReactiveItem<IntegratedSkin>("skin").Subscribe(
      [this, &possession](const std::shared_ptr<IntegratedSkin>& skin) {
        if (skin && possession.CheckPossession(*skin)) lastAvailableSkinId_.SetValue(skin->Id());
      });
}

}  // namespace zolt
