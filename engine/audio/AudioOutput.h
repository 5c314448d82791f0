#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where voices are heard: the desktop's sound device. The audio system keeps time
// and gains itself; an output only starts, re-levels and stops voices.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Returns a handle for the other calls (any value; the system passes it back).
  virtual int Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
