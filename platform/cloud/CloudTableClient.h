#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "platform/cloud/CloudItem.h"
#include "platform/cloud/GuestCredentials.h"

namespace platform {

// A client of the cloud key-value tables, made with the identity's credentials.
// Requests run on the engine's NetworkWorker and their tasks complete on the main
// thread. Served by the endpoint of CloudSettings, else by the local file:
//   {"tables": {"<table>": [ {"<attribute>": "text" | number | ["text", ...]}, ... ]}}
// A missing file or table holds no items. Requests fail with CloudError.
class CloudTableClient {
 public:
  // Takes the credentials and the settings as they are now.
  explicit CloudTableClient(const GuestCredentials& credentials);

  // The items whose keyAttribute is a text equal to one of keyValues.
  engine::Task<std::vector<CloudItem>> BatchGetItemAsync(std::string table, std::string keyAttribute,
                                                         std::vector<std::string> keyValues);

  // Letters, digits, '_', '-' and '.', 3 to 255 of them.
  static bool IsValidTableName(std::string_view name);

 private:
  GuestCredentials credentials_;
  std::string endpoint_;
  std::string localFile_;
  long timeoutMs_;
};

}  // namespace platform
