/*
 * Counts seconds of use in one process-wide total, loaded from the settings on construction, grown
 * each frame and written back on pause and quit, and keeps a start date string under a key of its
 * own.
 */
#include "core/environment/GameContextData.h"

#include "engine/core/Time.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/KorviStd.h"

namespace zolt {

namespace {
struct TsTimer {
  float TS = 0;
};
TsTimer& Timer() {
  static TsTimer timer;
  return timer;
}
}  // namespace

GameContextData::GameContextData() { Timer().TS = engine::Settings::GetFloat(kTsKey, 0.0f); }

float GameContextData::Ts() { return Timer().TS; }

// Unscaled time keeps counting while game time is slowed or stopped.
void GameContextData::Update() { Timer().TS += engine::Time::unscaledDeltaTime(); }

void GameContextData::StoreTs() { engine::Settings::SetFloat(kTsKey, Timer().TS); }

void GameContextData::OnApplicationPause(bool paused) {
  // Stored on pausing as well, since a suspended app may be ended without a quit call.
  if (paused) StoreTs();
}

void GameContextData::OnApplicationQuit() { StoreTs(); }

void GameContextData::RecordStartDate() { engine::Settings::SetString(kStartDateKey, GetCurrentDate()); }

std::string GameContextData::StartDate() {
  if (!engine::Settings::HasKey(kStartDateKey)) return GetCurrentDate();
  return engine::Settings::GetString(kStartDateKey);
}

std::string GameContextData::GetCurrentDate() { return Korvi::KorviStd::UtcNowAsString(); }

}  // namespace zolt
