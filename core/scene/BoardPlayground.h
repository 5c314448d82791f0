#pragma once
#include <memory>
#include <string>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Engine;
class Scene;
}  // namespace engine

namespace zolt {

class BlockManager;
class CatalogShapeFactory;
class GameBoardBufferVisualizer;
class GameBoardObject;
class GameEnvironment;
class ProgressMonitor;
class ShapeManager;
class ShapeObjectPanel;
class ShapePlaceIndicator;
class ShapePlacerInput;
class ShapePlacingHandler;
struct PlacingPayload;

// A board with its tray and drag input, played without the turn loop: full lines
// clear at once, the tray is dealt again when it is empty, and a board where
// nothing fits starts over.
class BoardPlayground : public engine::Component {
 public:
  static constexpr const char* kSceneName = "BoardPlayground";
  static constexpr const char* kGameSerial = "normal0";

  // Registers the scene builder under kSceneName.
  static void Register(engine::Engine& engine);
  // Builds the scene's objects and wires them as a game loader would.
  static void Build(engine::Scene& scene);

  struct Parts {
    GameEnvironment* environment = nullptr;
    engine::Camera* camera = nullptr;
    GameBoardObject* board = nullptr;
    BlockManager* blocks = nullptr;
    ShapeManager* shapes = nullptr;
    ShapeObjectPanel* tray = nullptr;
    ShapePlacerInput* input = nullptr;
    ShapePlacingHandler* handler = nullptr;
    GameBoardBufferVisualizer* visualizer = nullptr;
    ProgressMonitor* monitor = nullptr;
    ShapePlaceIndicator* indicator = nullptr;
  };
  explicit BoardPlayground(Parts parts);
  ~BoardPlayground() override;
  const Parts& parts() const { return parts_; }
  // The scene's driver, or null when the scene is not loaded.
  static BoardPlayground* Find(engine::Engine& engine);

 protected:
  void Start() override;

 private:
  void OnPlaced(const PlacingPayload& payload);
  void NextTurn();

  Parts parts_;
  std::unique_ptr<CatalogShapeFactory> factory_;
  engine::CompositeSubscription subscriptions_;
  bool pushedLocation_ = false;
};

}  // namespace zolt
