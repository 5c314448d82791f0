#include "app/SkinsSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/boot/SkinSystemBoot.h"

namespace app {

void SetUpSkins(engine::Engine& engine) {
  // Booted by its step in the boot chain, once the stocks are loaded.
  engine.PersistentScene().CreateObject("Skins").AddComponent<zolt::SkinSystemBoot>();
}

}  // namespace app
