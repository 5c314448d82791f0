/*
 * Plays clips through SdlAudioOutput and checks which of them get a voice: a content file, a
 * generated tone, undecodable bytes and, where the Vorbis encoder is available, a stream encoded
 * in memory. Start() answers with a voice number of zero or more, or a negative number when the
 * clip cannot be played, and Stop() takes that number back. The encoded stream also goes through
 * AudioClipCatalog::FromBytes, which ties the length read from the bytes to the number of frames
 * that went in. Parts that need an audio device are skipped when none opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCatalog.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/backends/sdl/SdlAudioOutput.h"

#ifdef ZOLT_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>

#include <cmath>
#endif

namespace {

using namespace engine;

// SDL_mixer decodes the content's sound files (on the dummy audio driver here).
TEST(SdlAudioOutput, DecodesContentFilesAtAnyPitchAndRefusesBadBytes) {
  SdlAudioOutput out;
  if (!out.ok()) GTEST_SKIP() << "no audio driver";
  AudioClipCatalog catalog;
  auto place = catalog.Get("audio/place.wav");
  // The three voices are started before any is stopped, so they have to coexist.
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
  // Tried with both 1 and 2 as the third argument, since a changed pitch must not get round the
  // refusal.
  EXPECT_LT(out.Start(broken, 1, 1, false), 0);
  EXPECT_LT(out.Start(broken, 1, 2, false), 0);
}

#ifdef ZOLT_HAVE_VORBISENC
// An Ogg Vorbis stream of a quiet sine: frames at rate, mono.
std::vector<uint8_t> EncodeSine(int rate, int frames) {
  // Encodes in the order libvorbis requires: set up, three header packets, audio in chunks, end
  // marker, final flush, teardown. Packets go from the encoder into the Ogg stream, and finished
  // pages are appended to out. An empty result means the encoder refused the settings.
  std::vector<uint8_t> out;
  auto put = [&](const ogg_page& og) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, 0.3f) != 0) return {};
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 42);
  ogg_packet id, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &id, &comment, &code);
  // A decoder needs the identification, comment and codebook packets first and in this order. The
  // flush after them closes the page early, so that audio data begins on a fresh page as the
  // Vorbis mapping demands.
  ogg_stream_packetin(&os, &id);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  while (ogg_stream_flush(&os, &og)) put(og);
  // Moves everything the encoder has ready into the stream. It has to run after each write, and it
  // takes out only pages that are full; the remainder waits for the flush at the end.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) put(og);
      }
    }
  };
  for (int done = 0; done < frames;) {
    // 16537 frames make sixteen chunks of 1024 and a last one of 153. The sine is computed from
    // done + i, so its phase runs on across chunk borders.
    int n = std::min(1024, frames - done);
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) buf[0][i] = 0.3f * std::sin(static_cast<float>(done + i) * 0.0627f);
    vorbis_analysis_wrote(&vd, n);
    done += n;
    drain();
  }
  // Writing zero samples marks the end of the stream. The encoder then releases its last blocks
  // and gives the final page the exact sample count, from which the length is measured.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) put(og);
  ogg_stream_clear(&os);
  // Teardown runs from the dependent objects to what they use: the block before the DSP state, and
  // vorbis_info last.
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

TEST(SdlAudioOutput, AnOggVorbisStreamIsMeasuredByItsHeadersAndDecoded) {
  std::vector<uint8_t> ogg = EncodeSine(22050, 16537);
  ASSERT_FALSE(ogg.empty());
  auto clip = AudioClipCatalog::FromBytes("audio/sine.ogg", ogg);
  EXPECT_EQ(clip->format(), AudioFormat::Ogg);
  EXPECT_EQ(clip->frequency(), 22050);
  // 16537 / 22050 is about 0.75 s. One sample lasts about 45 microseconds, so the tolerance of one
  // microsecond catches a count that is off by a single frame.
  EXPECT_NEAR(clip->length(), 16537.0 / 22050, 1e-6);
  SdlAudioOutput out;
  // Skipping only here lets the header checks above run on machines without an audio driver.
  if (!out.ok()) GTEST_SKIP() << "no audio driver";
  int v = out.Start(clip, 1, 1, false);
  EXPECT_GE(v, 0);
  out.Stop(v);
}
#endif

}  // namespace
