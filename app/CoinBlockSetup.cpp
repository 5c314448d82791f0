/*
 * Appends the coin block extension to the shared scene extensions; each call adds another one.
 */
#include "app/CoinBlockSetup.h"

#include <memory>

#include "core/scene/NormalGameServices.h"
#include "features/coinblocks/CoinBlockSceneExtension.h"

namespace app {

void SetUpCoinBlocks() {
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::CoinBlockSceneExtension>());
}

}  // namespace app
