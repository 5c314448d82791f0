/*
 * Walks the object trees of the loaded scenes and adds the missing sound components to buttons,
 * toggles and coin destinations. A per-frame hook decides when to walk, from the engine's
 * component count and a frame counter that PlaceNow resets.
 */
#include "shell/audio/SoundWidgetPlacer.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "shell/audio/ButtonSound.h"
#include "shell/audio/ToggleSound.h"
#include "shell/audio/UITransportDestinationSFXPlayer.h"
#include "shell/audio/VibrateOnReceiveTransportable.h"

namespace zolt {

void SoundWidgetPlacer::Awake() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  // Before the frame's Start calls, so a widget placed now starts with its button.
  hook_ = engine->AddHook(engine::Engine::Phase::Input, [this, engine] {
    const size_t count = engine->ComponentCount();
    // A changed count scans at once. With an equal count, 29 frames are skipped and the 30th
    // scans, which catches additions hidden by as many removals.
    if (count == seenComponents_ && ++framesSinceScan_ < kRescanFrames) return;
    PlaceNow();
  });
}

void SoundWidgetPlacer::OnDestroy() {
  // The engine may already be gone at teardown, and a hook id of 0 means that none was added.
  if (engine::Engine* engine = engine::Engine::Current(); engine && hook_) engine->RemoveHook(hook_);
  hook_ = 0;
}

void SoundWidgetPlacer::PlaceNow() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  for (engine::Scene* scene : engine->LoadedScenes())
    for (auto& root : scene->roots()) Place(*root);
  // Counted after the walk, so the widgets just added do not look like a change on the next frame.
  seenComponents_ = engine->ComponentCount();
  framesSinceScan_ = 0;
}

void SoundWidgetPlacer::Place(engine::GameObject& go) {
  if (go.IsPendingDestroy()) return;
  // The check for an existing sound makes repeated walks harmless and keeps one placed elsewhere
  // with its own clip.
  if (go.GetComponent<engine::Button>() && !go.GetComponent<ButtonSound>()) go.AddComponent<ButtonSound>(sounds_.click);
  if (go.GetComponent<engine::Toggle>() && !go.GetComponent<ToggleSound>())
    go.AddComponent<ToggleSound>(sounds_.toggleOn, sounds_.toggleOff);
  if (auto* destination = go.GetComponent<UITransportDestination>();
      destination && coinDestinations_.count(destination->Id()) && !go.GetComponent<UITransportDestinationSFXPlayer>()) {
    // The vibrator is added along with the sound player, whose presence alone marks the
    // destination as done.
    go.AddComponent<UITransportDestinationSFXPlayer>(sounds_.coinReceive);
    go.AddComponent<VibrateOnReceiveTransportable>();
  }
  for (auto& child : go.children()) Place(*child);
}

}  // namespace zolt
