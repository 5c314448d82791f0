/*
 * Keeps a list of toggles in the order they joined and switches the others off when one comes on.
 * The list holds references that can go empty, so readers go through toggles(), which skips those
 * and returns a fresh vector. Loops that call listeners walk that copy, so a listener that joins
 * or leaves the group does not disturb them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& t) {
  std::erase_if(toggles_, [](const ComponentRef<Toggle>& r) { return !r; });
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
  std::erase_if(toggles_, [&t](const ComponentRef<Toggle>& r) { return !r || r.get() == &t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get()) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  for (Toggle* t : toggles())
    if (t != &on && t->isOn()) {
      // Switched off directly: the group's keep-one rule is satisfied by `on`.
      t->isOn_ = false;
      if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (Toggle* t : toggles())
    if (t->isOn()) {
      // Bypasses Toggle::Set, so this can leave none on even when allowSwitchOff is false.
      t->isOn_ = false;
      if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
  auto all = toggles();
  if (!allowSwitchOff && !all.empty() && !AnyTogglesOn()) {
    all.front()->isOn_ = true;
    all.front()->onValueChanged.Invoke(true);
    NotifyToggleOn(*all.front());
  }
  // Read again because the step above may have switched one on. The earliest to join stays: with
  // B, D and E on, D and E go off.
  auto on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) {
    on[i]->isOn_ = false;
    on[i]->onValueChanged.Invoke(false);
  }
}

}  // namespace engine
