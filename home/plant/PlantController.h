#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"
#include "home/plant/Plant.h"
#include "home/plant/PlantClock.h"

namespace zolt {

// Owns the one plant: loads and saves it, replays the timed transitions that fell
// due while nobody looked (each at its own due moment), arms the next one, counts
// the water cooldown down every second, and keeps the growth reward (one flag,
// however many levels were gained) until it is paid.
class PlantController : public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kSaveKey = "daily_plant_controller";

  explicit PlantController(bool isDebugMode);
  ~PlantController() override;
  PlantController(const PlantController&) = delete;
  PlantController& operator=(const PlantController&) = delete;

  static Korvi::TimeSpan GetHours(double hours) { return PlantClock::GetHours(hours); }
  static Korvi::TimeSpan GetWaterCooldown() { return PlantClock::GetWaterCooldown(); }
  static Korvi::TimeSpan GetAutoTransitionTimeSpan(PlantState s) { return PlantClock::GetAutoTransitionTimeSpan(s); }

  Plant* CurrentPlant() const { return _currentPlant.get(); }
  bool HavePlant() const { return _currentPlant != nullptr; }
  bool GrowthRewardBuffered() const { return _growthRewardBuffered; }
  Korvi::TimeSpan TimeLeftToNextWater() const { return _timeLeftToNextWater; }
  // When a Recovering plant becomes Thirsty.
  Korvi::DateTime RecoverTime() const { return _recoverTime; }

  void Water();
  void Recover();
  // Drops the pending timed transition (the app goes away; focus brings it back).
  void StopSchedule();
  void RegisterNewPlant(const std::string& name);
  PlantData GetNewPlantData(const std::string& name) const;
  PlantData GetCurrentPlantData() const;
  // False when no reward is buffered; else clears the flag, saves and answers true.
  bool FlushGrowthReward();
  // Catch-up and re-arm.
  void ProcessPlantState();

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

  engine::Event<bool> OnGrowthRewardBufferChanged;
  engine::Event<Korvi::TimeSpan> OnWaterTimeLeftChanged;
  engine::Event<PlantState, PlantState> OnStateChanged;
  engine::Event<int, int> OnGrow;

 private:
  void InitiatePlantControl();
  void SchedulePlantTransition();
  void UpdateTimeLeft();
  void Save();

  std::unique_ptr<Plant> _currentPlant;
  std::vector<PlantData> _plantDataList;
  bool _growthRewardBuffered = false;
  Korvi::TimeSpan _timeLeftToNextWater;
  Korvi::DateTime _recoverTime;
  engine::Subscription _currentScheduledBehaviour;
  engine::Subscription _tick;
  engine::Subscription _selfSave;
  engine::Subscription _plantGrow;
};

}  // namespace zolt
