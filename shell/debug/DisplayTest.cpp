/*
 * Gives each camera its display index, then activates the second display if there is one;
 * otherwise it logs and stops.
 */
#include "shell/debug/DisplayTest.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace zolt {

void DisplayTest::Start() {
  if (engine::Camera* c = camera1.get()) c->targetDisplay = 0;
  if (engine::Camera* c = camera2.get()) c->targetDisplay = 1;
  if (engine::Display::displays().size() < 2) {
    engine::Log::Info("DisplayTest :: the device has one display; the second camera draws nowhere");
    return;
  }
  engine::Display::Activate(1);
}

}  // namespace zolt
