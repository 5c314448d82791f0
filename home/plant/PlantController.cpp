/*
 * Drives the plant through one routine, ProcessPlantState, which start-up, Water, Recover and the
 * transition timer share: it catches up, arms the next timer and announces the result. Announcing
 * also saves, because the controller listens to its own OnStateChanged. The live Plant is built
 * from the front of the data list, and saving copies it back there. Loading fills only the list
 * and the reward flag, so InitiatePlantControl has to follow it.
 */
#include "home/plant/PlantController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"
#include "framework/save/SaveManager.h"
#include "framework/save/nrbf/SaveList.h"
#include "framework/save/nrbf/SaveRecord.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

using Korvi::DateTime;
using Korvi::KorviDateTime;
using Korvi::TimeSpan;
using Korvi::Save::SaveDict;
using Korvi::Save::SaveList;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;
using Korvi::Save::TypeRef;

PlantController::PlantController(bool isDebugMode) {
  // Comes before the plant is started, since the transition spans and the cooldown are asked of
  // PlantClock.
  PlantClock::SetDebug(isDebugMode);
  Korvi::Save::SaveManager::Load(*this);
  InitiatePlantControl();
}

PlantController::~PlantController() = default;

void PlantController::InitiatePlantControl() {
  if (_plantDataList.empty()) return;
  // RegisterNewPlant runs this again: the old subscription goes before the plant whose event it
  // listens to is replaced.
  _plantGrow.Dispose();
  _currentPlant = std::make_unique<Plant>(_plantDataList.front());
  _selfSave = OnStateChanged.Subscribe([this](PlantState, PlantState) { Save(); });
  _plantGrow = _currentPlant->OnGrow.Subscribe([this](int previous, int next) {
    if (previous < next) {
      _growthRewardBuffered = true;
      OnGrowthRewardBufferChanged.Invoke(true);
      OnGrow.Invoke(previous, next);
    }
    Save();
  });
  ProcessPlantState();
  UpdateTimeLeft();
  _tick = engine::Observable<>::Interval(1.0).Subscribe([this](int64_t) { UpdateTimeLeft(); });
}

void PlantController::ProcessPlantState() {
  if (!_currentPlant) return;
  Plant& plant = *_currentPlant;
  const PlantState s0 = plant.CurrentState;
  if (s0 == PlantState::Dry) return;
  TimeSpan elapsed = KorviDateTime::Now() - plant.StateChangedTime;
  TimeSpan span = GetAutoTransitionTimeSpan(plant.CurrentState);
  Save();
  // Each pass dates the transition at its due moment and carries the rest over. With spans of 4 h
  // and then 6 h and 11 h elapsed, the first is due at hour 4, the second at hour 10, and 1 h
  // counts toward the third. Dry ends the loop whatever time is left.
  while (elapsed >= span && plant.CurrentState != PlantState::Dry) {
    const DateTime due = plant.StateChangedTime + span;
    if (plant.CurrentState == PlantState::Recovering)
      plant.Recover(due);
    else
      plant.Wither(due);
    elapsed -= span;
    span = GetAutoTransitionTimeSpan(plant.CurrentState);
  }
  SchedulePlantTransition();
  // Fires once with the first and the last state, also when they are equal, and so saves through
  // _selfSave.
  OnStateChanged.Invoke(s0, plant.CurrentState);
  UpdateTimeLeft();
}

void PlantController::SchedulePlantTransition() {
  _currentScheduledBehaviour.Dispose();
  if (!_currentPlant) return;
  const Plant& plant = *_currentPlant;
  const DateTime now = KorviDateTime::Now();
  const TimeSpan remaining = GetAutoTransitionTimeSpan(plant.CurrentState) - (now - plant.StateChangedTime);
  if (plant.CurrentState == PlantState::Recovering) _recoverTime = now + remaining;
  // A dry plant waits for a recovery; its timer would find nothing to do.
  if (plant.CurrentState == PlantState::Dry) return;
  // The clock may have moved on since the catch-up, so a remainder below zero becomes an immediate
  // timer.
  const double seconds = remaining.TotalSeconds() > 0 ? remaining.TotalSeconds() : 0.0;
  _currentScheduledBehaviour =
      engine::Observable<>::Timer(seconds).Subscribe([this](int64_t) { ProcessPlantState(); });
}

void PlantController::StopSchedule() { _currentScheduledBehaviour.Dispose(); }

void PlantController::UpdateTimeLeft() {
  if (!_currentPlant) return;
  _timeLeftToNextWater = GetWaterCooldown() - (KorviDateTime::Now() - _currentPlant->LastWateredTime);
  OnWaterTimeLeftChanged.Invoke(_timeLeftToNextWater);
}

void PlantController::Water() {
  if (!_currentPlant) return;
  _currentPlant->Water(KorviDateTime::Now());
  // ProcessPlantState returns early for a dry plant, so the cooldown is refreshed here on its own.
  UpdateTimeLeft();
  ProcessPlantState();
}

void PlantController::Recover() {
  if (!_currentPlant) return;
  _currentPlant->Recover(KorviDateTime::Now());
  ProcessPlantState();
}

void PlantController::RegisterNewPlant(const std::string& name) {
  // The front entry is the live one. Nothing may save between this insert and the new Plant's
  // creation, or GetSaveData would write the old plant over the new entry.
  _plantDataList.insert(_plantDataList.begin(), GetNewPlantData(name));
  InitiatePlantControl();
  Save();
}

PlantData PlantController::GetNewPlantData(const std::string& name) const {
  const DateTime now = KorviDateTime::Now();
  PlantData d;
  d.name = name;
  d.growthLevel = 0;
  d.growthPoint = 0;
  d.state = PlantState::Perfect;
  // Backdated, so four plant-clock hours already count toward the first water cooldown.
  d.lastWateredTime = now - GetHours(4);
  d.stateChangedTime = now;
  return d;
}

PlantData PlantController::GetCurrentPlantData() const {
  return _currentPlant ? _currentPlant->ToData() : PlantData{};
}

bool PlantController::FlushGrowthReward() {
  if (!_growthRewardBuffered) return false;
  // Cleared before the event, so a listener that asks GrowthRewardBuffered gets the new answer.
  _growthRewardBuffered = false;
  OnGrowthRewardBufferChanged.Invoke(false);
  Save();
  return true;
}

void PlantController::Save() { Korvi::Save::SaveManager::Save(*this); }

SaveDict PlantController::GetSaveData() {
  if (!_plantDataList.empty() && _currentPlant) _plantDataList.front() = _currentPlant->ToData();
  SaveList list(TypeRef::GameStruct(PlantData::kClassName));
  for (const PlantData& d : _plantDataList) list.Add(SaveValue(d.ToRecord()));
  SaveDict dict;
  dict.Set("growth_reward_buffered", _growthRewardBuffered);
  dict.Set("plant_data", std::move(list));
  return dict;
}

void PlantController::Load(const SaveDict* saveData) {
  if (!saveData) return;
  if (auto buffered = saveData->GetBool("growth_reward_buffered")) _growthRewardBuffered = *buffered;
  const SaveList* list = saveData->Get<SaveList>("plant_data");
  if (!list) return;
  // Gathered aside so that one bad entry leaves _plantDataList as it was; the reward flag read
  // above stays loaded.
  std::vector<PlantData> plants;
  try {
    for (const SaveValue& item : list->items) {
      const SaveRecord* rec = item.As<SaveRecord>();
      if (!rec) throw Korvi::FormatException("a \"plant_data\" entry is not a PlantData");
      plants.push_back(PlantData::FromRecord(*rec));
    }
  } catch (const std::exception& e) {
    // The file is kept as it is until the next save; a damaged plant is not made up.
    engine::Log::Warning("PlantController :: save record \"{0}\" is damaged: {1}", kSaveKey, e.what());
    return;
  }
  _plantDataList = std::move(plants);
}

}  // namespace zolt
