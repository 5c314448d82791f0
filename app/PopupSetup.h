#pragma once

class PopupLayer;

namespace engine {
class Engine;
}

namespace app {

// The run's popup manager, on a persistent object "PopupManager": a frame of its
// own above the loading overlay, so that the boot (the forced update) can show the
// "message" popup before any home scene exists, and content windows go under it.
// Call it after SetUpLocale.
void SetUpPopups(engine::Engine& engine);
// The manager's popup layer (null before SetUpPopups).
PopupLayer* AppPopupLayer(engine::Engine& engine);

}  // namespace app
