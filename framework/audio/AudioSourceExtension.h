#pragma once

namespace engine {
class AudioSource;
}

namespace Korvi {

struct AudioClipObject;

struct AudioSourceExtension {
  // Copies volume, pitch, reverb mix and mixer group of the clip object onto the source.
  static void FetchAudioClipAsset(engine::AudioSource& source, const AudioClipObject& audioClipObject);
};

}  // namespace Korvi
