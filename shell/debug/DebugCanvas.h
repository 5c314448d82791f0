#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zolt {

// The debug tools' panel: gone while debug mode is off; otherwise closed until the
// key D or a four-finger touch opens it.
class DebugCanvas : public engine::Component {
 public:
  static constexpr int kOpenTouches = 4;
  engine::GameObject* debuggingPanel = nullptr;

  void Open();
  void Close();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace zolt
