/*
 * Ties the object's active state to the debug flag from Awake on; without a flag the object is
 * switched off.
 */
#include "shell/debug/DisableIfNotDebugMode.h"

#include "core/records/DebugModeSettings.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void DisableIfNotDebugMode::Awake() {
  engine::ReactiveProperty<bool>* flag = DebugModeSettings::SET();
  if (!flag) {
    gameObject().SetActive(false);
    return;
  }
  flag->Subscribe([this](bool on) { gameObject().SetActive(on); }).AddTo(*this);
}

}  // namespace zolt
