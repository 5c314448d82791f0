#pragma once
#include "framework/records/RecordIntProperty.h"

namespace zolt {

// Plays and game overs, each kept in the settings store. The records bind to the
// running engine's store on first use; Initialize binds them afresh (boot, tests).
class PlayCounter {
 public:
  static void Initialize();
  static const engine::ReactiveProperty<int>& PlayCount();
  static int GameOverCount();
  static void IncreasePlayCount();
  static void IncreaseGameOverCount();
  static void MigratePlayCount();
};

}  // namespace zolt
