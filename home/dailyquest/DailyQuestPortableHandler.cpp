/*
 * Looks up the collection button in the frame's footer and, when it is showing, asks the shared
 * transport controller to fly icons to the destination beneath it.
 */
#include "home/dailyquest/DailyQuestPortableHandler.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

int DailyQuestPortableHandler::Handle(UIFrame& uiFrame, const Korvi::Currency::CurrencyType& currencyType, int count) {
  UIPanel* footer = uiFrame.GetPanel(kFooterPanel);
  engine::GameObject* button = footer ? footer->Find(kCollectionButton) : nullptr;
  // The hierarchy check also rejects a button hidden by an inactive parent, and a zero or negative
  // count sends nothing.
  if (!button || !button->activeInHierarchy() || count <= 0) return 0;
  auto* destination = button->GetComponentInChildren<UITransportDestination>();
  CurrencyTransportController* transport = CurrencyTransportController::Instance();
  if (!destination || !transport) return 0;
  transport->SendCurrency(currencyType, destination, count);
  return count;
}

}  // namespace zolt
