/*
 * Ties the plant's events to the viewer for the length of a visit to the plant world. Once the
 * manager reports it is initialized, the code keeps the plant controller and listens for enter and
 * exit. Entering binds the viewer to an existing plant, or plays the naming sequence, whose end
 * does the binding. Leaving drops the visit's subscriptions and hides the viewer, while the enter
 * and exit ones stay for the next visit.
 */
#include "home/plant/PlantScreenViewController.h"

#include "engine/scene/GameObject.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/NewPlantSequencePlayer.h"
#include "home/plant/PlantViewer.h"

namespace zolt {

void PlantScreenViewController::Awake() {
  _initialized = _dailyPlantManager.OnInitialized([this] {
    _plantController = _dailyPlantManager.GetPlantController();
    _enter = _dailyPlantManager.OnEnter.Subscribe([this] { OnEnterWorld(); });
    _exit = _dailyPlantManager.OnExit.Subscribe([this] { OnExitWorld(); });
  });
}

void PlantScreenViewController::OnEnterWorld() {
  _plantViewer.gameObject().SetActive(true);
  if (!_plantController) return;
  if (_plantController->HavePlant()) {
    SetupPlantViewer();
    return;
  }
  // Both subscriptions come before PlayNewPlant, so a signal raised during that call is not
  // missed. First() lets a single name through, so a repeated confirm registers no second plant.
  _nameInput = _newPlantSequencePlayer.OnGetNewPlantInput.AsObservable().First().Subscribe(
      [this](const std::string& name) { _plantController->RegisterNewPlant(name); });
  _sequenceDone = _newPlantSequencePlayer.OnNewPlantSequenceDone.AsObservable().First().Subscribe(
      [this](engine::Unit) { SetupPlantViewer(); });
  _newPlantSequencePlayer.PlayNewPlant();
}

void PlantScreenViewController::SetupPlantViewer() {
  if (!_plantController || !_plantController->HavePlant()) return;
  // Draws the current data first; the subscriptions below then only animate what changes
  // afterwards.
  _plantViewer.ViewImmediately(_plantController->GetCurrentPlantData());
  Plant& plant = *_plantController->CurrentPlant();
  _water = plant.OnWater.Subscribe([this] { _plantViewer.PlayWaterAnimation(); });
  _grow = plant.OnGrow.Subscribe([this](int, int next) { _plantViewer.ChangeGrowthLevel(next); });
  _state = plant.OnStateChanged.Subscribe([this](PlantState from, PlantState to) { _plantViewer.ChangeState(from, to); });
}

void PlantScreenViewController::OnExitWorld() {
  _water.Dispose();
  _grow.Dispose();
  _state.Dispose();
  // Leaving mid-naming: the next visit starts the sequence afresh.
  _nameInput.Dispose();
  _sequenceDone.Dispose();
  _plantViewer.gameObject().SetActive(false);
}

}  // namespace zolt
