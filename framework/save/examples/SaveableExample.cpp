/*
 * Rolls a number at start, then saves it through SaveManager or loads it back on key presses.
 * GetSaveData and Load must agree on the "val" entry and its Int32 type.
 */
#include "framework/save/examples/SaveableExample.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/save/SaveManager.h"

namespace Korvi::Save {

void SaveableExample::Start() {
  number_ = engine::Random::Global().Range(0, 100);
  engine::Log::Info("Random number set to {0}", number_);
}

void SaveableExample::Update() {
  engine::Input& input = engine::Engine::Current()->input();
  if (input.GetKeyDown(engine::Key::S)) {
    SaveManager::Save(*this);
    engine::Log::Info("Number saved :: {0}", number_);
  }
  if (input.GetKeyDown(engine::Key::L)) SaveManager::Load(*this);
}

SaveDict SaveableExample::GetSaveData() { return SaveDict{{"val", number_}}; }

void SaveableExample::Load(const SaveDict* saveData) {
  // A null dictionary becomes nullopt too, so one check covers each failure and number_ keeps its
  // old value.
  auto val = saveData ? saveData->GetInt32("val") : std::nullopt;
  if (!val) {
    engine::Log::Error("Serialized object type Mismatch!!");
    return;
  }
  number_ = *val;
  engine::Log::Info("Number loaded :: {0}", number_);
}

}  // namespace Korvi::Save
