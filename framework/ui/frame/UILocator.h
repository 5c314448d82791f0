#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Registers its object under a name when it wakes, for scene set-ups that look UI
// objects up by name. The entry goes when the object is destroyed, so a scene can
// be loaded again.
class UILocator : public engine::Component {
 public:
  UILocator() = default;
  explicit UILocator(std::string uiName) : _uiName(std::move(uiName)) {}
  void SetUIName(std::string name) { _uiName = std::move(name); }
  const std::string& UIName() const { return _uiName; }

  // Throws KorviCorp::UI::KeyNotFoundException for a name nobody registered.
  static engine::GameObject& GetUIObject(const std::string& name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _uiName;
  bool _registered = false;
};
