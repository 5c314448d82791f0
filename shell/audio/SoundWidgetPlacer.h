#pragma once
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class GameObject;
}

namespace zolt {

// Gives what the app builds its sound widgets, as a scene's author would place
// them: a click on every button, the on and off sounds on every toggle, and the
// arrival sound and the vibrator's pop on the fly-to destinations coins land on.
// It looks again at the start of each frame after components were added, and
// every half second, so popups and screens made later get theirs too.
class SoundWidgetPlacer : public engine::Component {
 public:
  struct Sounds {
    const Korvi::AudioClipObject* click = nullptr;
    const Korvi::AudioClipObject* toggleOn = nullptr;
    const Korvi::AudioClipObject* toggleOff = nullptr;
    const Korvi::AudioClipObject* coinReceive = nullptr;
  };
  static constexpr int kRescanFrames = 30;

  SoundWidgetPlacer(Sounds sounds, std::set<std::string> coinDestinations)
      : sounds_(sounds), coinDestinations_(std::move(coinDestinations)) {}

  // Places the widgets on every loaded scene's objects that lack them.
  void PlaceNow();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Place(engine::GameObject& go);

  Sounds sounds_;
  std::set<std::string> coinDestinations_;
  int hook_ = 0;
  size_t seenComponents_ = 0;
  int framesSinceScan_ = 0;
};

}  // namespace zolt
