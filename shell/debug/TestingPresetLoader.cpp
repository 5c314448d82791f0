/*
 * Downloads the preset bundle on first use, finds a preset by serial and plays it: boards wait in
 * a queue, shape sets go to the tray's panel. The first board loads at once; a later one follows,
 * after a delay, when a progress check finds the board empty. The queue, the progress subscription
 * and the pending flag carry this sequence, and LoadMap resets all three for a new preset.
 */
#include "shell/debug/TestingPresetLoader.h"

#include <cctype>
#include <exception>

#include "core/board/BlockManager.h"
#include "core/board/GameBoardObject.h"
#include "core/placing/ProgressMonitor.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/download/DownloadError.h"

namespace zolt {

TestingPresetLoader::TestingPresetLoader(Config config) : config_(std::move(config)) {}
TestingPresetLoader::~TestingPresetLoader() = default;

bool TestingPresetLoader::IsValidSerial(const std::string& serial) {
  if (serial.empty() || serial.size() > 64) return false;
  // The unsigned type matters: isalnum is undefined for negative char values.
  for (unsigned char c : serial)
    if (!std::isalnum(c) && c != '-' && c != '_') return false;
  return true;
}

// Joined without a separator after the address, hence its required final slash: "v1/" and "iOS"
// give "v1/iOS/testing-presets".
std::string TestingPresetLoader::BaseAddress() const { return config_.address + config_.platformFolder + kFolder; }

engine::Task<> TestingPresetLoader::DownloadPresetBundle() {
  const std::string base = BaseAddress();
  platform::Downloader downloader(config_.download);
  const std::string text = co_await downloader.GetText(base + "/" + kHashFile);
  const auto hash = platform::BundleHash::Parse(text);
  if (!hash) throw platform::DownloadError(std::string(kHashFile) + " is not 32 hex digits");
  // The downloader uses the bytes only when they give back this hash.
  testingPresetsBundle = co_await downloader.GetBundle(base + "/" + kBundleFile, *hash);
}

std::shared_ptr<const TestingPreset> TestingPresetLoader::LoadPresetBySerial(const std::string& serial) {
  if (!testingPresetsBundle || !IsValidSerial(serial)) return nullptr;
  const std::string path = config_.presetsFolder + serial + kAssetExtension;
  if (!testingPresetsBundle->Contains(path)) return nullptr;
  return std::make_shared<const TestingPreset>(TestingPreset::Load(
      testingPresetsBundle->LoadAsset(path), [](int id) { return ShapeCatalog::LoadById(id) != nullptr; }));
}

engine::Task<bool> TestingPresetLoader::LoadPreset() {
  co_await engine::BindTo(LifetimeToken());
  // Read before the download is awaited, so typing during the wait does not change which preset is
  // loaded.
  const std::string serial = inputField.get() ? inputField.get()->text() : std::string();
  std::shared_ptr<const TestingPreset> preset;
  try {
    if (!testingPresetsBundle) co_await DownloadPresetBundle();
    preset = LoadPresetBySerial(serial);
  } catch (const engine::TaskCanceled&) {
    // A cancellation is passed on rather than reported as a failed load.
    throw;
  } catch (const std::exception& e) {
    // Nothing has been replaced yet, so an earlier preset plays on. After a failed download the
    // bundle is still null and the next call tries again.
    engine::Log::Error(std::string("Testing preset could not be loaded: ") + e.what());
    co_return false;
  }
  if (!preset) {
    // The board and the tray stay; an earlier preset's boards stop.
    progressSubscribtion.Dispose();
    mapDataQueue.clear();
    engine::Log::Error("Testing preset not found :: " + serial);
    co_return false;
  }
  currentPreset = std::move(preset);
  // The board goes first, because LoadShapeSets ends with a game over check that needs the new
  // board as well as the new tray.
  LoadMap();
  LoadShapeSets();
  co_return true;
}

void TestingPresetLoader::LoadMap() {
  mapDataQueue.clear();
  progressSubscribtion.Dispose();
  nextMapPending_ = false;
  if (!currentPreset) return;
  for (const CustomMap& map : currentPreset->mapData) mapDataQueue.push_back(map);
  // A preset without maps leaves the current board alone.
  if (mapDataQueue.empty()) return;
  // With three maps, the first loads here and two stay queued for cleared boards.
  LoadNextMap();
  if (progressMonitor) progressSubscribtion = progressMonitor->OnProgressCheckDone().Subscribe([this](engine::Unit) {
    OnProgressCheckDone();
  });
}

void TestingPresetLoader::LoadNextMap() {
  // The queue must not be empty here; both callers check it first.
  CustomMap map = std::move(mapDataQueue.front());
  mapDataQueue.pop_front();
  if (gameBoardObject) gameBoardObject->LoadSaveData(map.Convert(false));
}

void TestingPresetLoader::OnProgressCheckDone() {
  if (mapDataQueue.empty()) {
    // The last board has already been taken, so there is nothing left to listen for.
    if (!nextMapPending_) progressSubscribtion.Dispose();
    return;
  }
  // One wait at a time: checks during the wait do not queue more boards.
  if (nextMapPending_ || !blockManager || blockManager->BlockOnBoardCount() != 0) return;
  nextMapPending_ = true;
  LoadNextMapLater().Forget();
}

engine::Task<> TestingPresetLoader::LoadNextMapLater() {
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(kNextMapDelayMs);
  if (!nextMapPending_ || mapDataQueue.empty()) co_return;  // a newer preset took over
  // Cleared before the check below, so that its outcome may start the wait for the following
  // board.
  nextMapPending_ = false;
  LoadNextMap();
  if (progressMonitor) progressMonitor->CheckIsGameOver();
}

void TestingPresetLoader::LoadShapeSets() {
  if (!currentPreset || !shapeObjectPanel) return;
  // An earlier preset's sets still waiting make way for this one's. Their shapes
  // stay alive: the tray's objects dealt from them may still point into them.
  shapeObjectPanel->ClearPresets();
  for (const TestingPreset::ShapeSetData& set : currentPreset->shapeSetData) {
    std::vector<const Shape*> shapes;
    for (size_t i = 0; i < set.shapes.size(); ++i) {
      const Shape* catalogue = ShapeCatalog::LoadById(set.shapes[i]);
      if (!catalogue) continue;  // checked when the preset loaded
      // A copy, since the colour is set on it and the catalogue's shape must keep its own.
      auto shape = std::make_unique<Shape>(*catalogue);
      // Three shapes with one colour index: the first takes it, the other two get random colours.
      shape->SetColorIndex(i < set.colorIndices.size() ? set.colorIndices[i] : engine::Random::Global().Range(0, 3));
      shapes.push_back(shape.get());
      // Moving the owner does not move the shape, so the pointer handed to the panel stays valid
      // as this vector grows.
      presetShapes_.push_back(std::move(shape));
    }
    shapeObjectPanel->EnqueuePreset(std::move(shapes));
  }
  // The sets are queued before the tray is emptied and refilled, so that the refill can draw on
  // them.
  shapeObjectPanel->CleanAllContainers();
  shapeObjectPanel->LoadNewRandomShapes();
  if (progressMonitor) progressMonitor->CheckIsGameOver();
}

void TestingPresetLoader::OnDestroy() {
  progressSubscribtion.Dispose();
  // Unloaded explicitly, because Bundle() lets others share ownership and dropping this pointer
  // alone might not release it.
  if (testingPresetsBundle) testingPresetsBundle->Unload();
  testingPresetsBundle.reset();
}

}  // namespace zolt
