/*
 * Connects the login button's click to UserIdentityManager's interactive login; without a button,
 * Start does nothing.
 */
#include "shell/boot/cloud/UserIdentityUI.h"

#include "engine/ui/Button.h"
#include "shell/boot/cloud/UserIdentityManager.h"

namespace zolt {

void UserIdentityUI::Start() {
  if (engine::Button* button = _loginButton.get()) button->onClick.AddListener([] { UserIdentityManager::SocialLogin(); });
}

}  // namespace zolt
