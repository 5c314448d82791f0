#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "platform/download/Downloader.h"
#include "shell/debug/TestingPreset.h"

namespace zolt {

class BlockManager;
class GameBoardObject;
class ProgressMonitor;
class Shape;
class ShapeObjectPanel;

// Replaces the game's board and tray by a testing preset, found by the serial
// typed in `inputField` in the presets bundle (downloaded once, checked against
// its hash, kept while the game scene lives).
class TestingPresetLoader : public engine::Component {
 public:
  static constexpr const char* kFolder = "/testing-presets";
  static constexpr const char* kHashFile = "testingpreset.hash";
  static constexpr const char* kBundleFile = "testingpreset.bundle";
  static constexpr const char* kAssetExtension = ".asset";
  static constexpr int kNextMapDelayMs = 2000;

  struct Config {
    platform::Downloader::Config download;
    std::string address;                  // the host's base, ending in "v1/"
    std::string platformFolder = "iOS";   // "Android" on that platform
    std::string presetsFolder = "Assets/TestingPresets/";  // as the bundle was built
  };

  explicit TestingPresetLoader(Config config);
  ~TestingPresetLoader() override;

  GameBoardObject* gameBoardObject = nullptr;
  BlockManager* blockManager = nullptr;
  ShapeObjectPanel* shapeObjectPanel = nullptr;
  ProgressMonitor* progressMonitor = nullptr;
  engine::ComponentRef<engine::InputField> inputField;

  // The button's action (not awaited there): true once the preset is on the board.
  engine::Task<bool> LoadPreset();
  engine::Task<> DownloadPresetBundle();
  // Null when the bundle has no preset of that serial; a ContentError when it has a
  // broken one.
  std::shared_ptr<const TestingPreset> LoadPresetBySerial(const std::string& serial);
  void LoadMap();
  void LoadShapeSets();

  // Serials are letters, digits, '-' and '_': nothing that walks the bundle's folders.
  static bool IsValidSerial(const std::string& serial);
  std::string BaseAddress() const;
  const std::shared_ptr<platform::AssetBundle>& Bundle() const { return testingPresetsBundle; }
  const std::shared_ptr<const TestingPreset>& CurrentPreset() const { return currentPreset; }
  size_t QueuedMaps() const { return mapDataQueue.size(); }

 protected:
  void OnDestroy() override;

 private:
  void LoadNextMap();
  void OnProgressCheckDone();
  engine::Task<> LoadNextMapLater();

  Config config_;
  std::deque<CustomMap> mapDataQueue;
  engine::Subscription progressSubscribtion;
  std::shared_ptr<platform::AssetBundle> testingPresetsBundle;
  std::shared_ptr<const TestingPreset> currentPreset;
  // Every preset shape made in this game, coloured; the panel and the shapes it
  // dealt point into them.
  std::vector<std::unique_ptr<Shape>> presetShapes_;
  bool nextMapPending_ = false;
};

}  // namespace zolt
