#pragma once

namespace Korvi::Currency {

class ICurrencyType;

struct CurrencyUpdatedPayload {
  const ICurrencyType* currencyType;
  int preBalance;
  int amount;  // as the caller passed it
  int balance;
  int actionId;
  int actionSubId;
};

}  // namespace Korvi::Currency
