#include "shell/boot/cloud/VersionTableReader.h"

#include "platform/cloud/CloudTableClient.h"

namespace zolt {

namespace {
class CloudVersionTableReader : public VersionTableReader {
 public:
  engine::Task<std::vector<platform::CloudItem>> BatchGet(const platform::GuestCredentials& credentials,
                                                           std::string table, std::string keyAttribute,
                                                           std::vector<std::string> keyValues) override {
    // The client lives only for this read; the request keeps what it needs.
    platform::CloudTableClient client(credentials);
    return client.BatchGetItemAsync(std::move(table), std::move(keyAttribute), std::move(keyValues));
  }
};
}  // namespace

std::shared_ptr<VersionTableReader> VersionTableReader::Cloud() { return std::make_shared<CloudVersionTableReader>(); }

}  // namespace zolt
