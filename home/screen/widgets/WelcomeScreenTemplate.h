#pragma once
#include "engine/scene/GameObject.h"
#include "home/screen/widgets/WelcomeScreen.h"

namespace zolt {

// Builds the welcome screen under `parent` (a canvas or a rectangle filling one):
// the greeting labels, the name box with its OK button, the title art and the
// start button, all in their hidden created state.
WelcomeScreen& CreateWelcomeScreen(engine::GameObject& parent);

}  // namespace zolt
