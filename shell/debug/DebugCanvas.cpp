/*
 * Removes the debug canvas at start when debug mode is off, and otherwise closes its panel and
 * watches input to open it. Closing happens only in Start or through a call to Close.
 */
#include "shell/debug/DebugCanvas.h"

#include "core/records/DebugModeSettings.h"
#include "engine/core/Engine.h"

namespace zolt {

void DebugCanvas::Start() {
  if (!DebugModeSettings::IsDebugMode()) {
    if (engine::Engine* e = engine::Engine::Current()) e->Destroy(gameObject());
    return;
  }
  Close();
}

void DebugCanvas::Update() {
  engine::Engine* e = engine::Engine::Current();
  // After Start has requested the destruction, the object may still get an update; input must not
  // open the panel then.
  if (!e || gameObject().IsPendingDestroy()) return;
  const engine::Input& input = e->input();
  // The touch count must be exactly four, so five fingers do not open it.
  if (input.GetKeyDown(engine::Key::D) || input.touchCount() == kOpenTouches) Open();
}

void DebugCanvas::Open() {
  if (debuggingPanel) debuggingPanel->SetActive(true);
}

void DebugCanvas::Close() {
  if (debuggingPanel) debuggingPanel->SetActive(false);
}

}  // namespace zolt
