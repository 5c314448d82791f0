#include "app/CollectionSetup.h"

#include "app/AdsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "home/collection/CollectionHome.h"
#include "home/collection/CollectionRecords.h"

namespace app {

std::function<void(zolt::HomeScreen&)> CollectionWidgets(engine::Engine& engine) {
  zolt::AdsManager* ads = AppAdsManager(engine);
  // The skin records are read once the boot has booted the skins; the home is
  // built after it.
  return [&engine, ads](zolt::HomeScreen& home) {
    auto* records = engine.PersistentScene().FindComponent<zolt::CollectionRecords>();
    if (!records) records = zolt::CollectionRecords::Create(engine, zolt::NormalGameServices::Boot(), ads);
    if (records) zolt::CollectionWidgetsBuilder(records->Config())(home);
  };
}

}  // namespace app
