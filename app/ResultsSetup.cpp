/*
 * Hands the boot services a scene extension they own, the result screens, built on the ads manager
 * fetched at that moment.
 */
#include "app/ResultsSetup.h"

#include <memory>

#include "app/AdsSetup.h"
#include "core/result/ResultScreens.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"

namespace app {

void SetUpResultScreens(engine::Engine& engine) {
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(
      std::make_unique<zolt::ResultScreens>(AppAdsManager(engine)));
}

}  // namespace app
