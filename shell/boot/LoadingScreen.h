#pragma once
#include <string>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class LocalizedText;
class Text;
}  // namespace engine

namespace zolt {

class LoadingSystem;

// The full-screen overlay over the app while anything holds a loading lock. It
// has no state of its own: it follows the loading state's lock count and message.
class LoadingScreen : public engine::Component {
 public:
  // Above the game's UI, below the ad screens.
  static constexpr int kSortingOrder = 30000;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr size_t kAdIdLength = 10;
  static constexpr const char* kCompleteKey = "loading_complete";

  struct Parts {
    LoadingSystem* loadingSystem = nullptr;
    engine::Text* adIdText = nullptr;
    engine::LocalizedText* loadingText = nullptr;
    std::string localizedComplete = kCompleteKey;
    engine::CanvasGroup* waitingUI = nullptr;
    engine::Canvas* canvas = nullptr;
  };
  explicit LoadingScreen(Parts parts) : _parts(std::move(parts)) {}

  // The overlay's default look on a new root object of the persistent scene.
  static LoadingScreen& Create(engine::GameObject& root, LoadingSystem& loadingSystem);

  const Parts& parts() const { return _parts; }
  bool Fading() const { return _disableTimer.IsActive(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  void FadeOut();

  Parts _parts;
  engine::TweenHandle _disableTimer;
  engine::Subscription _adId, _message, _count;
};

}  // namespace zolt
