#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "platform/cloud/CloudItem.h"
#include "platform/cloud/GuestCredentials.h"

namespace zolt {

// One batch read of a cloud table by a text key: the seam between the update
// check and the cloud database (tests put a scripted table behind it).
class VersionTableReader {
 public:
  virtual ~VersionTableReader() = default;
  // Fails with platform::CloudError (or another exception) on any failure.
  virtual engine::Task<std::vector<platform::CloudItem>> BatchGet(const platform::GuestCredentials& credentials,
                                                                   std::string table, std::string keyAttribute,
                                                                   std::vector<std::string> keyValues) = 0;

  // The cloud database through platform::CloudTableClient, a client per read.
  static std::shared_ptr<VersionTableReader> Cloud();
};

}  // namespace zolt
