/*
 * Creates the layer's object in the persistent scene and lets FlyToLayer build itself on it.
 */
#include "app/FlightsSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/ui/transport/FlyToLayer.h"

namespace app {

void SetUpFlights(engine::Engine& engine) { FlyToLayer::Build(engine.PersistentScene().CreateObject("FlyToLayer")); }

}  // namespace app
