#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/environment/IResetWithEnvironment.h"
#include "engine/scene/Component.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class GameEnvironment;
class GetScoreEvent;

// Counts, for the game-over report, how often each combo length and each number of
// lines occurred in the game.
class ComboCounter : public engine::Component, public Korvi::Save::ISaveable, public IResetWithEnvironment {
 public:
  // Saved as the record "ComboCounter+CountingData".
  struct CountingData {
    static constexpr const char* kClassName = "ComboCounter+CountingData";
    std::array<int32_t, 6> multi{};  // [i]: placements that filled i + 1 lines
    std::array<int32_t, 8> combo{};  // [i]: placements with combo value i + 2

    void IncreaseCombo(int32_t value) {
      if (value >= 2 && value <= 9) ++combo[static_cast<size_t>(value - 2)];
    }
    void IncreaseMulti(int32_t lines) {
      if (lines >= 1 && lines <= 6) ++multi[static_cast<size_t>(lines - 1)];
    }
    int32_t GetCombo(int32_t value) const { return value >= 2 && value <= 9 ? combo[static_cast<size_t>(value - 2)] : 0; }
    int32_t GetMulti(int32_t lines) const { return lines >= 1 && lines <= 6 ? multi[static_cast<size_t>(lines - 1)] : 0; }
  };

  CountingData Data;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  void OnEnvironmentReset() override { Data = CountingData{}; }
  std::string Key() const override;
  Korvi::Save::SaveDict GetSaveData() override;
  // The counts are copied now, the arrays built on the save worker.
  std::shared_ptr<const Korvi::Save::ISaveCapture> CaptureSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  static Korvi::Save::SaveDict ToDict(const CountingData& data);
  void OnGetScore(const GetScoreEvent& e);

  GameEnvironment* _gameEnvironment = nullptr;
  bool _subscribed = false;
};

}  // namespace zolt
