/*
 * Hands the attribution service its user id and debug flag before Init, starts it, and only then
 * initializes the event logger, which sends events immediately.
 */
#include "shell/analytics/game/AttributionStarter.h"

#include "platform/attribution/Attribution.h"

namespace zolt {

void AttributionStarter::Start() {
  platform::Attribution::SetCustomerUserId(_clientId ? _clientId() : std::string());
  platform::Attribution::SetDebugLog(_config.debug);
  platform::Attribution::Init(_config.devKey, _config.appId, _config.conversionData);
  platform::Attribution::Start();
  if (AttributionEventLogger* logger = _eventLogger.get()) logger->Initialize();
}

}  // namespace zolt
