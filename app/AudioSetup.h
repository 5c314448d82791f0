#pragma once

namespace engine {
class Engine;
}

namespace Korvi {
class AudioController;
}

namespace app {

// The game's sound: loads the sound definitions (a bad or missing sound file stops
// the boot with its name), applies the stored mute switch and puts the one audio
// player in the persistent scene, so the board's sounds play in both backends.
void SetUpAudio(engine::Engine& engine);
// The run's one sound switch, or null before SetUpAudio.
Korvi::AudioController* AppAudioController(engine::Engine& engine);

}  // namespace app
