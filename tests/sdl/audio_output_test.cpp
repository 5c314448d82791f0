#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCatalog.h"
#include "engine/backends/sdl/SdlAudioOutput.h"

namespace {

using namespace engine;

// SDL_mixer decodes the content's sound files (on the dummy audio driver here).
TEST(SdlAudioOutput, DecodesContentFilesAtAnyPitchAndRefusesBadBytes) {
  SdlAudioOutput out;
  if (!out.ok()) GTEST_SKIP() << "no audio driver";
  AudioClipCatalog catalog;
  auto place = catalog.Get("audio/place.wav");
  int a = out.Start(place, 1, 1, false);
  int b = out.Start(place, 0.5f, 1.5f, false);
  int c = out.Start(AudioClip::Tone("tone", 440, 0.1f), 1, 1, true);
  EXPECT_GE(a, 0);
  EXPECT_GE(b, 0);
  EXPECT_GE(c, 0);
  out.Stop(a);
  out.Stop(b);
  out.Stop(c);
  // Headers that passed the loader but audio SDL_mixer cannot decode: silent, no crash.
  auto broken = std::make_shared<AudioClip>("broken", "audio/broken.ogg", AudioFormat::Ogg, 44100, 2, 1.0,
                                            std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 2, 0, 0});
  EXPECT_LT(out.Start(broken, 1, 1, false), 0);
  EXPECT_LT(out.Start(broken, 1, 2, false), 0);
}

}  // namespace
