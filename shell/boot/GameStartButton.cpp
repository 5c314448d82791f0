/*
 * Ties the click of the Button on the same object to the start channel; without a channel or a
 * template the click does nothing. The listener captures this, so OnDestroy removes it.
 */
#include "shell/boot/GameStartButton.h"

#include "engine/ui/Button.h"
#include "shell/boot/GameStartChannel.h"

namespace zolt {

void GameStartButton::Start() {
  _button = GetComponent<engine::Button>();
  if (_button) _listener = _button->onClick.AddListener([this] { Click(); });
}

void GameStartButton::OnDestroy() {
  if (_button && _listener) _button->onClick.RemoveListener(_listener);
  _listener = 0;
}

void GameStartButton::Click() {
  if (_gameStartController && gameTemplate) _gameStartController->StartGame(*gameTemplate, newGame);
}

}  // namespace zolt
