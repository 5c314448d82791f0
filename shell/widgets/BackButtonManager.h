#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace zolt {

class BackButton;

// The enabled back buttons, most recently enabled first; one instance in the
// persistent scene routes the back key (and a focus loss, for buttons that ask) to
// the first.
class BackButtonManager : public engine::Component {
 public:
  static void AddBackButton(BackButton* button);
  static void RemoveBackButton(BackButton* button);
  static const std::vector<BackButton*>& backButtonList();

 protected:
  void Update() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace zolt
