#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "framework/economy/currency/ICurrencyType.h"

namespace Korvi::Currency {

// A currency definition from content: its name is also its key in the save data.
class CurrencyType : public ICurrencyType {
 public:
  CurrencyType(std::string objectName, std::string currencyName, std::shared_ptr<const engine::Sprite> image = {})
      : currencyName(std::move(currencyName)), currencyImage(std::move(image)), _objectName(std::move(objectName)) {}
  CurrencyType(const CurrencyType&) = delete;
  CurrencyType& operator=(const CurrencyType&) = delete;

  const std::string& CurrencyName() const override { return currencyName; }
  const std::string& name() const override { return _objectName; }

  const std::string currencyName;
  // Icon of displays and fly-to animations; null until the content has pictures.
  const std::shared_ptr<const engine::Sprite> currencyImage;

 private:
  std::string _objectName;
};

}  // namespace Korvi::Currency
