/*
 * Calls back before the request returns, with the stored id and tracking flag; an empty id adds an
 * error text but leaves the flag unchanged.
 */
#include "platform/analytics/AdvertisingId.h"

namespace platform {

namespace {
std::string g_id;
bool g_tracking = false;
}  // namespace

void AdvertisingId::RequestAdvertisingIdentifierAsync(Callback callback) {
  if (callback) callback(g_id, g_tracking, g_id.empty() ? "no advertising id" : "");
}

void AdvertisingId::SetDeviceAnswer(std::string advertisingId, bool trackingEnabled) {
  g_id = std::move(advertisingId);
  g_tracking = trackingEnabled;
}

}  // namespace platform
