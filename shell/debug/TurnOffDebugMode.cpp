#include "shell/debug/TurnOffDebugMode.h"

#include "core/records/DebugModeSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zolt {

void TurnOffDebugMode::Start() {
  if (engine::Button* b = gameObject().GetComponent<engine::Button>()) b->onClick.AddListener([] {
      if (engine::ReactiveProperty<bool>* flag = DebugModeSettings::SET()) flag->SetValue(false);
    });
}

}  // namespace zolt
