#pragma once
#include <string>

namespace Korvi::Currency {

class ICurrencyType {
 public:
  virtual ~ICurrencyType() = default;
  virtual const std::string& CurrencyName() const = 0;
  // The asset's own name, used in error lines.
  virtual const std::string& name() const { return CurrencyName(); }
};

}  // namespace Korvi::Currency
