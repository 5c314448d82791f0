/*
 * Two popups that give the player something and then fly icons to the home's play button. The
 * reward never waits for the flight: a missing destination or flight controller costs only the
 * animation.
 */
#include "home/screen/OncePopups.h"

#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/IItem.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

// Pays before looking for the destination, so the coins arrive even when nothing can fly.
void UpdateNoticePopup::CloseImpl() {
  if (!_currencyManager || !_coin) return;
  _currencyManager->Gain(*_coin, kCoins, kActionId, 0);
  UITransportDestination* home = UITransportDestination::Get(kDestination);
  if (!home) return;
  if (CurrencyTransportController* flights = CurrencyTransportController::Instance())
    flights->SendCurrency(*_coin, home, kIcons);
}

// Grants on every opening; closing only plays the flight.
void NewItemPopup::OpenImpl(const UIPropertiesPtr& /*properties*/) {
  if (_inventory && _item) _inventory->Obtain(*_item, count, kActionId);
}

void NewItemPopup::CloseImpl() {
  UITransportDestination* home = UITransportDestination::Get(kDestination);
  TransportableImageController* flights = TransportableImageController::Instance();
  if (!_item || !home || !flights) return;
  // One thumbnail per item, staggered: a count of 3 passes 0, 0.2 and 0.4.
  for (int i = 0; i < count; ++i)
    flights->StartTransportation(_item->Thumbnail(), home, {0, 0}, {250, 250}, 0.2f * static_cast<float>(i));
}

}  // namespace zolt
