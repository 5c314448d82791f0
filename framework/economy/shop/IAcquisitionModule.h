#pragma once

namespace Korvi::ShopSystem {

// Whether a completed payment turns into an acquisition.
class IAcquisitionModule {
 public:
  virtual ~IAcquisitionModule() = default;
  virtual bool TryAcquire() = 0;
};

}  // namespace Korvi::ShopSystem
