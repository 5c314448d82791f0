#include "app/AudioSetup.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/audio/AudioController.h"
#include "features/coinblocks/CoinBlockEffector.h"
#include "home/plant/DailyPlantScreen.h"
#include "home/screen/HomeScreen.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/SoundWidgetPlacer.h"
#include "skins/preview/UnlockByPurchaseView.h"

namespace app {

namespace {
// Keeps the run's one controller alive as long as the engine, since its record
// writes to the engine's settings store.
class AudioControllerHost : public engine::Component {
 public:
  // Initialised by the boot (the stored mute switch applies then).
  Korvi::AudioController controller;
};
}  // namespace

Korvi::AudioController* AppAudioController(engine::Engine& engine) {
  AudioControllerHost* host = engine.PersistentScene().FindComponent<AudioControllerHost>();
  return host ? &host->controller : nullptr;
}

void SetUpAudio(engine::Engine& engine) {
  Korvi::AudioClipLibrary::Default();
  engine::GameObject& go = engine.PersistentScene().CreateObject("AudioPlayer");
  go.AddComponent<AudioControllerHost>();
  go.AddComponent<zolt::AudioPlayer>();
  const Korvi::AudioClipLibrary& clips = Korvi::AudioClipLibrary::Default();
  zolt::SoundWidgetPlacer::Sounds sounds;
  sounds.click = clips.Find("button_click");
  sounds.toggleOn = clips.Find("toggle_on");
  sounds.toggleOff = clips.Find("toggle_off");
  sounds.coinReceive = clips.Find("coin_receive");
  // The counters coins fly to, and the home's play button the home's rewards land on.
  go.AddComponent<zolt::SoundWidgetPlacer>(
      sounds, std::set<std::string>{zolt::CoinBlockEffector::kCoinDestination, zolt::DailyPlantScreen::kCoinDestination,
                                    zolt::UnlockByPurchaseView::kCoinDestination, zolt::HomeScreen::kPlayButtonId});
}

}  // namespace app
