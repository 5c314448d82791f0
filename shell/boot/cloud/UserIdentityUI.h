#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class Button;
}

namespace zolt {

// Binds a login button to the social login when its scene starts.
class UserIdentityUI : public engine::Component {
 public:
  explicit UserIdentityUI(engine::Button* loginButton) : _loginButton(loginButton) {}
  void Start() override;

 private:
  engine::ComponentRef<engine::Button> _loginButton;
};

}  // namespace zolt
