#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/environment/IResetWithEnvironment.h"
#include "core/tray/RoundCounter.h"
#include "core/tray/ShapePreset.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class BlockManager;
class GameEnvironment;
class Shape;
class ShapeManager;
class ShapeObject;

// The tray: its slots, the deal counter, the preset queue, and the save of which
// shape sits in which slot.
class ShapeObjectPanel : public engine::Component, public Korvi::Save::ISaveable, public IResetWithEnvironment {
 public:
  static constexpr const char* kSaveKey = "shape_object_panel";

  explicit ShapeObjectPanel(std::vector<engine::Transform*> containers) : containers(std::move(containers)) {}
  ~ShapeObjectPanel() override;

  void Initialize(ShapeManager& shapeManager, BlockManager& blockManager);
  void Setup();
  void Reload() { Setup(); }
  void OnEnvironmentReset() override { Setup(); }
  void CleanAllContainers();
  void LoadNewRandomShapes();
  bool ContainerEmpty() const;
  void EnqueuePreset(std::vector<const Shape*> shapes);
  // Drops the deals still waiting, so that the next deal is the factory's again.
  void ClearPresets() { _shapePresetQueue.clear(); }
  // Tutorial fills: no round, no size sum, no event.
  void LoadShapes(int shape0, int shape1, int shape2);
  void LoadSingleShape(int shapeId);
  void LockColor0(bool locked) { _shapeColor0Locked = locked; }
  // Beside "container_pairs": a continued game's tray keeps the colours it was saved with.
  static constexpr const char* kColorIndicesKey = "color_indices";

  int RoundOfSet() const { return _roundCounter.LoadedRound.Value(); }
  const RoundCounter& Rounds() const { return _roundCounter; }
  // Slot order; null for an empty slot.
  std::vector<ShapeObject*> ShapeObjectsLoaded() const;
  const std::vector<engine::Transform*>& Containers() const { return containers; }
  engine::Observable<engine::Unit> OnNewShapesLoaded() const { return _onNewShapesLoaded.AsObservable(); }
  int SetSizeSum = 0;
  size_t PresetCount() const { return _shapePresetQueue.size(); }

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  // The round and the slots' shape ids are copied now, the records built on the save worker.
  std::shared_ptr<const Korvi::Save::ISaveCapture> CaptureSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  struct SavedTray {
    int32_t loadedRound = 0;
    std::vector<int> shapeIds;      // slot order, -1 for an empty slot
    std::vector<int> colorIndices;  // slot order, -1 for an empty slot
    Korvi::Save::SaveDict ToDict() const;
  };
  SavedTray CaptureTray() const;
  // A colour of -1 (or one the skin's block set does not have) is drawn at random.
  void InstantiateShapeObject(const Shape* shape, size_t slot, int colorIndex = -1);
  void EmptySlot(size_t slot, ShapeObject* only);

  std::vector<engine::Transform*> containers;
  struct Slot {
    engine::Transform* container = nullptr;
    ShapeObject* shape = nullptr;
    engine::CompositeSubscription watch;  // the occupant's first snap or its destruction
  };
  std::vector<Slot> _shapeObjectsLoaded;
  RoundCounter _roundCounter;
  std::deque<ShapePreset> _shapePresetQueue;
  bool _shapeColor0Locked = false;
  engine::Subject<engine::Unit> _onNewShapesLoaded;
  GameEnvironment* _environment = nullptr;
  BlockManager* _blockManager = nullptr;
  ShapeManager* _shapeManager = nullptr;
  float _shapeScale = 0.7f;
};

}  // namespace zolt
