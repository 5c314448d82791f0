/*
 * Sets the world camera once, in Awake; an object without a canvas is left alone.
 */
#include "home/screen/widgets/WorldSpaceCanvasCameraLinker.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace zolt {

void WorldSpaceCanvasCameraLinker::Awake() {
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
}

}  // namespace zolt
