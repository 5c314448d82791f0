#include "app/CollectionSetup.h"

#include "app/AdsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "home/collection/CollectionHome.h"
#include "home/collection/CollectionRecords.h"

namespace app {

std::function<void(zolt::HomeScreen&)> CollectionWidgets(engine::Engine& engine) {
  zolt::CollectionRecords* records =
      zolt::CollectionRecords::Create(engine, zolt::NormalGameServices::Boot(), AppAdsManager(engine));
  if (!records) return {};
  return zolt::CollectionWidgetsBuilder(records->Config());
}

}  // namespace app
