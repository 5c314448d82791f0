#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class DailyPlantManager;
class NewPlantSequencePlayer;
class PlantController;
class PlantViewer;

// Binds the viewer to the plant while the plant world is entered; on a first
// visit without a plant it plays the naming sequence first.
class PlantScreenViewController : public engine::Component {
 public:
  PlantScreenViewController(DailyPlantManager& manager, NewPlantSequencePlayer& sequence, PlantViewer& viewer)
      : _dailyPlantManager(manager), _newPlantSequencePlayer(sequence), _plantViewer(viewer) {}

  void SetupPlantViewer();

 protected:
  void Awake() override;

 private:
  void OnEnterWorld();
  void OnExitWorld();

  DailyPlantManager& _dailyPlantManager;
  NewPlantSequencePlayer& _newPlantSequencePlayer;
  PlantViewer& _plantViewer;
  PlantController* _plantController = nullptr;
  engine::Subscription _initialized, _enter, _exit;
  engine::Subscription _water, _grow, _state;
  engine::Subscription _nameInput, _sequenceDone;
};

}  // namespace zolt
