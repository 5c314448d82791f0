#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/frame/UIScreen.h"

// Keeps one current screen. The first screen of the list is the start screen.
class ScreenLayer : public engine::Component {
 public:
  void SetScreens(const std::vector<UIScreen*>& screens);
  void AddScreen(UIScreen& screen) { _screens.emplace_back(&screen); }

  void Show(UIScreen& screen, UIPropertiesPtr properties);
  // Null (and a warning) when no screen has the id; the bag then stays with the caller.
  UIScreen* Show(const std::string& id, UIPropertiesPtr properties);
  UIScreen* Get(const std::string& id) const;
  UIScreen* CurrentScreen() const { return _currentScreen.get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  UIScreen* FindScreen(const std::string& id) const;
  std::vector<engine::ComponentRef<UIScreen>> _screens;
  engine::ComponentRef<UIScreen> _currentScreen;
};
