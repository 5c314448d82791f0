#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace zolt {

class BackgroundAdapter;
class Equipment;
class SkinBackground;
struct ThemeSkin;

// Puts the equipped skin's background behind the board and plays its music; a skin
// change replaces both, and leaving the game scene stops the music.
class BackgroundLoader : public engine::Component {
 public:
  static constexpr const char* kAudioKey = "BGM";

  BackgroundLoader(const Equipment* equipment, BackgroundAdapter* adapter)
      : _equipment(equipment), _backgroundAdapter(adapter) {}

  engine::GameObject* CurrentBackground() const { return _current; }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show(const ThemeSkin& theme);

  const Equipment* _equipment;
  BackgroundAdapter* _backgroundAdapter;
  engine::GameObject* _current = nullptr;
  SkinBackground* _currentScript = nullptr;
  // Bumped on every skin, so a theme that arrives late for an older skin is ignored.
  int _request = 0;
  engine::Subscription _skinSubscription;
};

}  // namespace zolt
