/*
 * Stores a product's lock and counters, and derives its shop state from them, the payment module
 * and the product's limit. The setters store first and raise OnUpdated second, so listeners read
 * the new value. Load goes through the same setters.
 */
#include "framework/economy/shop/ProductStatus.h"

#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>

#include "framework/economy/SaveConvert.h"
#include "framework/economy/shop/Product.h"

namespace Korvi::ShopSystem {

void ProductStatus::SetLocked(bool v) {
  _locked = v;
  OnUpdated.Invoke();
}

void ProductStatus::SetPaymentCount(int v) {
  _paymentCount = v;
  OnUpdated.Invoke();
}

void ProductStatus::SetAcquisitionCount(int v) {
  _acquisitionCount = v;
  OnUpdated.Invoke();
}

// The order decides which reason wins: with Max 1 and one acquisition, a payable product gives
// CannotPurchaseMore, but one that can't be paid for gives CannotPay.
ProductStatus::State ProductStatus::CurrentState() const {
  if (_locked) return State::Locked;
  // No payment module means nothing can pay for it.
  IPaymentModule* payment = _product->Payment();
  if (!payment || !payment->IsAvailable()) return State::CannotPay;
  if (_acquisitionCount < _product->Max()) return State::Purchasable;
  return State::CannotPurchaseMore;
}

// Product 7 gives "status_7"; changing this format would orphan stored entries.
std::string ProductStatus::Key() const { return fmt::format("status_{0}", _product->Id()); }

Save::SaveDict ProductStatus::GetSaveData() {
  Save::SaveDict data;
  data.Append("locked", _locked);
  data.Append("payment", static_cast<std::int32_t>(_paymentCount));
  data.Append("acquisition", static_cast<std::int32_t>(_acquisitionCount));
  return data;
}

void ProductStatus::Load(const Save::SaveDict* saveData) {
  // With nothing stored, the current values stay and no event is raised.
  if (!saveData) return;
  auto required = [&](const char* key) -> const Save::SaveValue& {
    const Save::SaveValue* v = saveData->Find(key);
    if (!v) throw std::out_of_range(fmt::format("{0}: the key \"{1}\" was not present", Key(), key));
    return *v;
  };
  SetLocked(SaveConvert::ToBoolean(required("locked")));
  SetPaymentCount(SaveConvert::ToInt32(required("payment")));
  SetAcquisitionCount(SaveConvert::ToInt32(required("acquisition")));
}

}  // namespace Korvi::ShopSystem
