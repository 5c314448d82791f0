#pragma once

namespace Korvi::ShopSystem {

// What the player receives.
class IBundleModule {
 public:
  virtual ~IBundleModule() = default;
  virtual bool IsAvailable() = 0;  // whether the contents still fit the inventory
  virtual void Unbox() = 0;
};

}  // namespace Korvi::ShopSystem
