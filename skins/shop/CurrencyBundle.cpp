/*
 * Pays the bundle's fixed amount into the currency manager on each Unbox.
 */
#include "skins/shop/CurrencyBundle.h"

#include "framework/economy/currency/CurrencyType.h"

namespace zolt {

void CurrencyBundle::Unbox() { _currencyManager->Gain(*_currencyType, _amount, _gainId, _gainSubId); }

}  // namespace zolt
