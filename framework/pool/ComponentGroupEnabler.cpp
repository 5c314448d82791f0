/*
 * Switches a group of components together through links that notice when a component is destroyed.
 * Dead links are purged at the start of each registration and each switch, so they do not pile up.
 */
#include "framework/pool/ComponentGroupEnabler.h"

#include <algorithm>

namespace Korvi {

void ComponentGroupEnabler::DropDestroyed() {
  std::erase_if(_mbs, [](const engine::ComponentRef<engine::Component>& r) { return !r; });
}

void ComponentGroupEnabler::Register(const std::vector<engine::Component*>& components) {
  DropDestroyed();
  for (engine::Component* c : components) {
    if (!c || c->IsDestroyed()) continue;
    // Also catches a component listed twice within the same call.
    bool known = std::any_of(_mbs.begin(), _mbs.end(), [c](const auto& r) { return r.get() == c; });
    if (!known) _mbs.emplace_back(c);
  }
}

std::vector<engine::Component*> ComponentGroupEnabler::Components() {
  DropDestroyed();
  std::vector<engine::Component*> out;
  for (auto& r : _mbs) out.push_back(r.get());
  return out;
}

// Loops over a separate list, so a component registered during the switch does not disturb the
// loop and is not switched in this pass.
void ComponentGroupEnabler::SetAll(bool enabled) {
  // A component switched here may destroy others; read each link afresh.
  for (engine::Component* c : Components())
    if (!c->IsDestroyed()) c->SetEnabled(enabled);
}

}  // namespace Korvi
