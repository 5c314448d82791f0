#include "app/SkinsSetup.h"

#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/boot/SkinSystemBoot.h"

namespace app {

void SetUpSkins(engine::Engine& engine) {
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  engine.PersistentScene().CreateObject("Skins").AddComponent<zolt::SkinSystemBoot>().Boot(services);
}

}  // namespace app
