#pragma once
#include <string>

namespace Korvi {
class AudioController;
}

namespace engine {
class GameObject;
}

namespace zolt {

// Builds the popup "options" on go: the three switches, and the help (a link to
// the support page on supportHost), credits and close buttons.
void BuildOptionPopup(engine::GameObject& go, Korvi::AudioController* audioController, const std::string& supportHost);

}  // namespace zolt
