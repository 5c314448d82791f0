/*
 * Wires each debug toggle to a config setter or to an object's visibility. Start only registers
 * listeners and applies no toggle's initial state, so the game keeps its own settings until a
 * toggle changes.
 */
#include "shell/debug/ConfigToggles.h"

#include <functional>

#include "core/records/InGameConfig.h"

namespace zolt {

namespace {
void OnChange(const engine::ComponentRef<engine::Toggle>& toggle, std::function<void(bool)> apply) {
  if (engine::Toggle* t = toggle.get()) t->onValueChanged.AddListener(std::move(apply));
}
// The pointer is captured by value when Start runs, so assigning another object later has no
// effect on the listener, and the object must outlive it.
std::function<void(bool)> ShowHide(engine::GameObject* object) {
  return [object](bool on) {
    if (object) object->SetActive(on);
  };
}
}  // namespace

void ConfigToggles::Start() {
  InGameConfig* config = inGameConfig;
  OnChange(effect, [config](bool on) {
    if (config) config->SetWowEffectOn(on);
  });
  OnChange(levelUp, [config](bool on) {
    if (config) config->SetLevelUpEffectOn(on);
  });
  OnChange(coinUi, ShowHide(coinUiObject));
  OnChange(item, ShowHide(itemPanelObject));
  OnChange(backButton, ShowHide(backButtonObject));
  OnChange(surpriseToggle, ShowHide(surpriseObject));
}

}  // namespace zolt
