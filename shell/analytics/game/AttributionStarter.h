#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "shell/analytics/game/AttributionEventLogger.h"
#include "shell/analytics/game/ClientIdSource.h"

namespace zolt {

// Starts the install-attribution service when its scene starts, then hands over to
// the event logger (when one is set). The key and app id are settings of the build.
class AttributionStarter : public engine::Component {
 public:
  struct Config {
    std::string devKey;
    std::string appId;
    bool debug = false;
    bool conversionData = false;
  };

  void SetConfig(Config config) { _config = std::move(config); }
  void SetClientIdSource(ClientIdSource source) { _clientId = std::move(source); }
  void SetEventLogger(AttributionEventLogger* logger) { _eventLogger.Reset(logger); }

 protected:
  void Start() override;

 private:
  Config _config;
  ClientIdSource _clientId;
  engine::ComponentRef<AttributionEventLogger> _eventLogger;
};

}  // namespace zolt
