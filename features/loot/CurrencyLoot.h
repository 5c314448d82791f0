#pragma once
#include <memory>
#include <string>

#include "features/loot/ILoot.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/currency/ICurrencyType.h"

namespace zolt {

// An amount of a currency. Obtaining it credits nothing yet: no flow hands prizes
// out, and what an opening pays is still to be decided.
class CurrencyLoot : public ILoot {
 public:
  CurrencyLoot(int amount, const Korvi::Currency::ICurrencyType& currencyType,
               Korvi::Currency::ICurrencyManager& currencyManager, std::shared_ptr<const engine::Sprite> thumbnail)
      : _amount(amount), _currencyType(&currencyType), _currencyManager(&currencyManager),
        _thumbnail(std::move(thumbnail)) {}

  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return _thumbnail; }
  std::string Description() const override;  // "1000 coins"
  void Obtain() override {}
  std::string Type() const override;  // the currency name in lower case
  std::string Amount() const override { return std::to_string(_amount); }

  int AmountValue() const { return _amount; }
  const Korvi::Currency::ICurrencyType& CurrencyType() const { return *_currencyType; }
  Korvi::Currency::ICurrencyManager& CurrencyManager() const { return *_currencyManager; }

 private:
  int _amount;
  const Korvi::Currency::ICurrencyType* _currencyType;
  Korvi::Currency::ICurrencyManager* _currencyManager;
  std::shared_ptr<const engine::Sprite> _thumbnail;
};

}  // namespace zolt
