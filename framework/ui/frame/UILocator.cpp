/*
 * Keeps one app-wide map from names to live UI objects, filled as locators wake and reduced as
 * they are destroyed. The map holds plain pointers, so an entry must go together with its object.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UILocator.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "framework/ui/UIExceptions.h"

namespace {
std::unordered_map<std::string, engine::GameObject*>& UIDictionary() {
  static std::unordered_map<std::string, engine::GameObject*> map;
  return map;
}
}  // namespace

void UILocator::Awake() {
  auto& map = UIDictionary();
  if (map.count(_uiName)) {
    // A second live object under one name is a scene set-up error; the first keeps it.
    engine::Log::Error("UILocator name " + _uiName + " is already registered.");
    return;
  }
  map.emplace(_uiName, &gameObject());
  _registered = true;
}

void UILocator::OnDestroy() {
  // A locator refused as a duplicate never set the flag, so its destruction leaves the first one's
  // entry alone.
  if (!_registered) return;
  auto& map = UIDictionary();
  auto it = map.find(_uiName);
  if (it != map.end() && it->second == &gameObject()) map.erase(it);
  _registered = false;
}

engine::GameObject& UILocator::GetUIObject(const std::string& name) {
  auto& map = UIDictionary();
  auto it = map.find(name);
  if (it == map.end()) throw KorviCorp::UI::KeyNotFoundException("No UI object named " + name);
  return *it->second;
}
