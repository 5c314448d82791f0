/*
 * Switches between full-screen views. Waking initializes and deactivates each listed screen, Start
 * opens the first, and a show by id ends in the overload that takes a screen, which closes the old
 * one before it opens the new one.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/ScreenLayer.h"

#include "engine/core/Log.h"

void ScreenLayer::SetScreens(const std::vector<UIScreen*>& screens) {
  _screens.clear();
  for (UIScreen* s : screens) _screens.emplace_back(s);
}

void ScreenLayer::Awake() {
  // Index loop: a screen's Initialize may not add screens, but a copy keeps it safe anyway.
  auto screens = _screens;
  for (auto& ref : screens) {
    UIScreen* s = ref.get();
    if (!s) continue;
    s->Initialize();
    // Fetched again because Initialize may have destroyed the screen.
    if (UIScreen* again = ref.get()) again->gameObject().SetActive(false);
  }
}

void ScreenLayer::Start() {
  if (_screens.empty()) return;
  if (UIScreen* first = _screens.front().get()) Show(*first, nullptr);
}

void ScreenLayer::Show(UIScreen& screen, UIPropertiesPtr properties) {
  UIScreen* current = _currentScreen.get();
  if (current && current != &screen) {
    current->Close();
    current->gameObject().SetActive(false);
  }
  // Made current before Open, so an open step that asks for the current screen, or shows another
  // one, finds this one.
  _currentScreen.Reset(&screen);
  screen.gameObject().SetActive(true);
  screen.Open(std::move(properties));
}

UIScreen* ScreenLayer::FindScreen(const std::string& id) const {
  for (auto& ref : _screens)
    if (UIScreen* s = ref.get(); s && s->Id() == id) return s;
  return nullptr;
}

UIScreen* ScreenLayer::Show(const std::string& id, UIPropertiesPtr properties) {
  UIScreen* screen = FindScreen(id);
  if (!screen) {
    engine::Log::Warning("No screen with id " + id + " found.");
    return nullptr;
  }
  Show(*screen, std::move(properties));
  // The open step may itself have shown another screen, so this can differ from the one asked for.
  return CurrentScreen();
}

UIScreen* ScreenLayer::Get(const std::string& id) const {
  UIScreen* screen = FindScreen(id);
  if (!screen) engine::Log::Warning("No screen with id " + id + " found.");
  return screen;
}
