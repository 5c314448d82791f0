/*
 * Stores the key as given and checks it only when initialisation is asked for, so the key has to
 * be set first. Each accepted step leaves an entry in the recorded calls, and a refused key leaves
 * no "init".
 */
#include "platform/ads/SecondaryAdSdk.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace platform {

void SecondaryAdSdk::AddTestDeviceAdvertisingId(const std::string& id) { calls_.push_back("test device " + id); }

void SecondaryAdSdk::SetSdkKey(const std::string& key) {
  key_ = key;
  calls_.push_back("sdk key");
}

bool SecondaryAdSdk::IsValidKey(const std::string& key) {
  // The lambda takes unsigned char because std::isalnum is undefined for negative values, which a
  // plain char can hold.
  return key.size() == kKeyLength && std::all_of(key.begin(), key.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '-' || c == '_';
         });
}

void SecondaryAdSdk::Initialize() {
  if (!IsValidKey(key_)) {
    engine::Log::Warning("SecondaryAdSdk :: the SDK key is not {0} letters, digits, '-' or '_'; not initialised",
                         kKeyLength);
    return;
  }
  initialized_ = true;
  calls_.push_back("init");
}

}  // namespace platform
