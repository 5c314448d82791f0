#pragma once

namespace engine {
class Engine;
}

namespace Korvi {
class AudioController;
}

namespace app {

// The game's sound: loads the sound definitions (a bad or missing sound file stops
// the boot with its name) and puts the one audio player in the persistent scene, so
// the board's sounds play in both backends. The boot applies the stored mute switch.
void SetUpAudio(engine::Engine& engine);
// The run's audio controller (null before SetUpAudio).
Korvi::AudioController* AppAudioController(engine::Engine& engine);

}  // namespace app
