#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopupTable.h"

class UIFrame;
class UIScreen;

namespace engine {
class Button;
class Canvas;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace zolt {

class IGameStartChannel;
class UIScreenInterruptController;
struct GameTemplate;

// The home side's scene: one canvas with the UI frame whose start screen is
// "home", its play button and its interrupt queue. The home's widgets are added
// by builders, each handed the built screen.
class HomeScreen : public engine::Component {
 public:
  static constexpr const char* kSceneName = "OutGame";
  static constexpr const char* kScreenId = "home";
  static constexpr const char* kPlayButtonId = "home_play";  // its label's text, its fly-to destination
  static constexpr const char* kPlayElementId = "play_button";
  // Below the game's own canvases: the home is switched off during a game anyway.
  static constexpr int kSortingOrder = 100;

  using WidgetBuilder = std::function<void(HomeScreen&)>;

  // What the scene is built from; the app keeps it for the run.
  struct Config {
    IGameStartChannel* gameStart = nullptr;
    // The play button's game; it continues the saved game when there is one.
    const GameTemplate* playTemplate = nullptr;
    // Run in order once the screen stands: widgets go under WidgetRoot(), their
    // interrupters into Interrupts().
    std::vector<WidgetBuilder> widgets;
  };

  // Registers the scene's builder under kSceneName.
  static void Register(engine::Engine& engine, std::shared_ptr<const Config> config);
  static void Build(engine::Scene& scene, const Config& config);
  // The loaded home screen, or null.
  static HomeScreen* Find(engine::Engine& engine);

  struct Parts {
    engine::GameObject* root = nullptr;  // carries the canvas and the frame
    engine::Canvas* canvas = nullptr;
    UIFrame* frame = nullptr;
    UIScreen* screen = nullptr;          // "home"
    engine::GameObject* widgetRoot = nullptr;
    engine::Button* playButton = nullptr;
    UIScreenInterruptController* interrupts = nullptr;
  };
  explicit HomeScreen(Parts parts) : parts_(parts) {}

  const Parts& parts() const { return parts_; }
  UIFrame& Frame() const { return *parts_.frame; }
  UIScreen& Screen() const { return *parts_.screen; }
  // A full-screen rectangle on the "home" screen, under the play button.
  engine::GameObject& WidgetRoot() const { return *parts_.widgetRoot; }
  UIScreenInterruptController& Interrupts() const { return *parts_.interrupts; }
  // A popup of the home frame, shown by id through Frame().ShowPopup.
  void AddPopup(std::string id, engine::Prefab prefab) { popups_.Add(std::move(id), std::move(prefab)); }

 private:
  Parts parts_;
  UIPopupTable popups_;
};

}  // namespace zolt
