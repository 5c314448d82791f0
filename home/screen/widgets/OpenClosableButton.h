#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "home/screen/widgets/IOpenClosable.h"

namespace zolt {

// While enabled, a click on the default button drives the open-closable on the same
// object; OpenByButton opens it, CloseByButton closes it.
class OpenClosableButton : public engine::Component {
 public:
  explicit OpenClosableButton(engine::Button* defaultButton) : _defaultButton(defaultButton) {}

  // Moves the click binding from the current default button to `button` (either
  // may be absent).
  void LinkButton(engine::Button* button);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Act(IOpenClosable& target) = 0;

 private:
  void Bind();
  void Unbind();
  void OnClick();

  engine::ComponentRef<engine::Button> _defaultButton;
  engine::ComponentRef<engine::Button> _bound;
  int _listener = 0;
};

class OpenByButton : public OpenClosableButton {
 public:
  using OpenClosableButton::OpenClosableButton;

 protected:
  void Act(IOpenClosable& target) override { target.Open(); }
};

class CloseByButton : public OpenClosableButton {
 public:
  using OpenClosableButton::OpenClosableButton;

 protected:
  void Act(IOpenClosable& target) override { target.Close(); }
};

}  // namespace zolt
