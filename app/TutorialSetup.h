#pragma once

namespace engine {
class Engine;
}

namespace app {

// The first-game tutorial in every Normal game while "tutorial_done" is not set
// (debug mode skips it). A bad tutorial script stops the start with its message.
void SetUpTutorial(engine::Engine& engine);

}  // namespace app
