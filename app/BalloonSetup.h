#pragma once

namespace engine {
class Engine;
}

namespace app {

// The reward balloons of the game screen (after SetUpAds and SetUpFeatures); a bad
// reward table stops the start with its file and field.
void SetUpBalloons(engine::Engine& engine);

}  // namespace app
