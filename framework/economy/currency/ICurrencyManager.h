/*
 * Contract for reading, testing, spending and gaining balances; CurrencyManager implements it and
 * copies the two action ids unchanged into its event payloads.
 */
#pragma once

namespace Korvi::Currency {

class ICurrencyType;

class ICurrencyManager {
 public:
  virtual ~ICurrencyManager() = default;
  virtual int GetAmount(const ICurrencyType& currency) = 0;
  virtual bool HaveGreaterOrEqual(const ICurrencyType& currency, int comp) = 0;
  virtual bool TryUse(const ICurrencyType& currency, int amount, int actionId, int actionSubId) = 0;
  virtual void Gain(const ICurrencyType& currency, int amount, int actionId, int actionSubId) = 0;
};

}  // namespace Korvi::Currency
