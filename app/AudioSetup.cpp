#include "app/AudioSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/audio/AudioController.h"
#include "shell/audio/AudioPlayer.h"

namespace app {

namespace {
// Keeps the run's one controller alive as long as the engine, since its record
// writes to the engine's settings store.
class AudioControllerHost : public engine::Component {
 public:
  Korvi::AudioController controller;

 protected:
  void Awake() override { controller.Initialize(); }
};
}  // namespace

void SetUpAudio(engine::Engine& engine) {
  Korvi::AudioClipLibrary::Default();
  engine::GameObject& go = engine.PersistentScene().CreateObject("AudioPlayer");
  go.AddComponent<AudioControllerHost>();
  go.AddComponent<zolt::AudioPlayer>();
}

Korvi::AudioController* AppAudioController(engine::Engine& engine) {
  AudioControllerHost* host = engine.PersistentScene().FindComponent<AudioControllerHost>();
  return host ? &host->controller : nullptr;
}

}  // namespace app
