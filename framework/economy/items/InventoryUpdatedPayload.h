#pragma once
#include <string>

namespace Korvi::ItemSystem {

struct InventoryUpdatedPayload {
  std::string itemName;
  int itemId;
  int preStock;
  int amount;  // asked for by Obtain, or minus the amount taken by Consume
  int stock;
  int actionId;
};

}  // namespace Korvi::ItemSystem
