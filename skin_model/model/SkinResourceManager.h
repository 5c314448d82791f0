#pragma once
#include <memory>

#include "engine/async/Task.h"

namespace zolt {

class Equipment;
class IntegratedSkin;

// Starts and releases the loads of skins' block and theme parts: each part of a
// skin is loaded at most once until it is released, and a game's close releases
// every skin's parts but the equipped one's. State of the running engine; a new
// engine starts with none.
class SkinResourceManager {
 public:
  // Follows the "skin" slot: the equipped skin becomes current and starts loading,
  // now and on every change.
  static void LinkEquipment(const Equipment& equipment);
  static void LoadCurrentSkin(const std::shared_ptr<IntegratedSkin>& skin);
  // Starts whichever of the two parts is not loading or loaded yet.
  static void LoadSkin(const std::shared_ptr<IntegratedSkin>& skin);
  // Both loads completed. A skin never put to loading starts loading here.
  static bool IsSkinLoadingDone(const std::shared_ptr<IntegratedSkin>& skin);
  // Completes when both loads completed; starts them when never started.
  static engine::Task<> WaitSkinLoadingDone(std::shared_ptr<IntegratedSkin> skin);
  // At once when nothing is current yet.
  static engine::Task<> WaitCurrentSkinLoadingDone();
  // Releases the parts of every skin other than the current one and forgets them.
  static void UnloadUnusedSkins();

  static std::shared_ptr<IntegratedSkin> CurrentSkin();
  // Whether the skin has loads started and not released (tests, diagnostics).
  static bool HasLoads(const IntegratedSkin& skin);
};

}  // namespace zolt
