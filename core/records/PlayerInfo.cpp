/*
 * Owns the single player record and saves it after each naming. Instance creates and loads it on
 * first use, and ResetInstance drops it, which ends the life of references handed out earlier.
 */
#include "core/records/PlayerInfo.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "framework/save/SaveManager.h"

namespace zolt {

namespace {
std::unique_ptr<PlayerInfo>& Slot() {
  static std::unique_ptr<PlayerInfo> instance;
  return instance;
}
}  // namespace

PlayerInfo& PlayerInfo::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<PlayerInfo>();
    Korvi::Save::SaveManager::Load(*slot);
  }
  return *slot;
}

void PlayerInfo::ResetInstance() { Slot().reset(); }

void PlayerInfo::Initialize(const std::string& defaultName) {
  // The number is padded with zeros to five digits, so 42 gives "Player_00042".
  _name = defaultName.empty() ? fmt::format("Player_{0:05}", engine::Random::Global().Range(0, 99999)) : defaultName;
  _initialized = true;
  Korvi::Save::SaveManager::Save(*this);
}

void PlayerInfo::ChangeName(const std::string& name) {
  _name = name;
  // Listeners run before the save and already see the new name through Name().
  OnNameChanged.Invoke(_name);
  Korvi::Save::SaveManager::Save(*this);
}

Korvi::Save::SaveDict PlayerInfo::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("init", _initialized);
  d.Append("name", _name);
  return d;
}

void PlayerInfo::Load(const Korvi::Save::SaveDict* saveData) {
  // Missing data or keys leave the defaults in place.
  if (!saveData) return;
  if (auto init = saveData->GetBool("init")) _initialized = *init;
  if (const auto* name = saveData->GetString("name")) _name = *name;
}

}  // namespace zolt
