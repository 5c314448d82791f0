#include "shell/debug/GameInitializer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"

namespace zolt {

namespace {
using Korvi::Save::SaveManager;

// A write still queued or running when the files go could bring one back, and the
// process ends right after the quit: let every write land first, then wipe, then
// put the settings on disk before quitting. What the quit and the teardown save
// afterwards (play time marks, attribution milestones, the rest of the frame)
// would undo the wipe, so nothing more is written in this run.
template <typename Wipe>
void WipeThenQuit(Wipe wipe) {
  SaveManager::WaitForPendingWrites();
  wipe();
  SaveManager::WaitForPendingWrites();
  if (!engine::Settings::Store().Flush()) engine::Log::Error("Debug wipe :: the settings could not be written");
  SaveManager::StopWriting();
  engine::Settings::Store().StopWriting();
  engine::Application::Quit();
}
}  // namespace

void GameInitializer::Start() {
  if (engine::Button* b = button.get()) b->onClick.AddListener([this] { InitializeGame(); });
  if (engine::Button* b = plantInitbutton.get()) b->onClick.AddListener([this] { InitializeDailyPlant(); });
}

void GameInitializer::InitializeGame() {
  WipeThenQuit([] {
    SaveManager::DeleteAllSaveFiles();
    engine::Settings::DeleteAll();
  });
}

void GameInitializer::InitializeDailyPlant() {
  WipeThenQuit([] {
    SaveManager::DeleteSaveFile("daily_plant_controller");
    for (const char* key : {"popup_shown_help_plant_name", "popup_shown_help_plant_water", "popup_shown_help_plant_reward",
                            "popup_shown_help_plant_dry", "popup_shown_help_plant_state"})
      engine::Settings::DeleteKey(key);
  });
}

void GameInitializer::InitializeInventory() {
  WipeThenQuit([] { SaveManager::DeleteSaveFile("inventory_stocks"); });
}

}  // namespace zolt
