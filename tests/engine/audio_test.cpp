/*
 * Checks the mixer's decibel arithmetic, the playing of clips by sources and the clips' own
 * lengths. Nothing is listened to: a source hands its clip, volume and group to the AudioSystem,
 * which keeps a record of each play, and the tests compare those records while moving the clock
 * with Step. Clips are generated from tones and noise or read from a small WAV held in the test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

TEST(AudioMixer, DecibelParametersSetGetAndClamp) {
  AudioMixer m;
  // A known name with a value out of range still succeeds and is stored clamped to -80 or 20. An
  // unknown name fails for both setting and getting.
  struct Case {
    const char* name;
    float set;
    bool ok;
    float got;
  } cases[] = {
      {"master_volume", -6, true, -6}, {"bgm_volume", -80, true, -80}, {"sfx_volume", 3, true, 3},
      {"sfx_volume", -200, true, -80}, {"bgm_volume", 50, true, 20},   {"music", 0, false, 0},
  };
  for (auto& c : cases) {
    EXPECT_EQ(m.SetFloat(c.name, c.set), c.ok) << c.name;
    // 123 lies outside the allowed range, so a successful get that wrote nothing would be noticed.
    float v = 123;
    EXPECT_EQ(m.GetFloat(c.name, v), c.ok) << c.name;
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.got) << c.name;
    }
  }
  // NaN compares false with both limits and needs its own refusal, as clamping alone may let it
  // through.
  EXPECT_FALSE(m.SetFloat("master_volume", NAN));
}

TEST(AudioMixer, GainIsTheProductOfMasterAndGroup) {
  AudioMixer m;
  m.SetFloat("master_volume", -6);
  m.SetFloat("bgm_volume", -14);
  m.SetFloat("sfx_volume", 0);
  // Decibels add where gains multiply: -6 and -14 make -20 dB, a gain of 0.1.
  EXPECT_NEAR(m.GroupGain(m.bgm()), std::pow(10.0f, -20.0f / 20), 1e-5);
  EXPECT_NEAR(m.GroupGain(m.sfx()), std::pow(10.0f, -6.0f / 20), 1e-5);
  // Without a group only the master level applies.
  EXPECT_NEAR(m.GroupGain(nullptr), std::pow(10.0f, -6.0f / 20), 1e-5);
  m.SetFloat("sfx_volume", -80);  // muted
  // -80 with the master's -6 is -86 dB, about 0.00005.
  EXPECT_LT(m.GroupGain(m.sfx()), 1e-4f);
  EXPECT_EQ(m.FindGroup("BGM"), m.bgm());
  EXPECT_EQ(m.FindGroup("Voices"), nullptr);
}

class AudioSources : public ::testing::Test {
 protected:
  HeadlessBackend b{{"", 1, false}};
  // Taken from b, which must therefore be declared first.
  AudioSystem& audio = b.engine().Extension<AudioSystem>();
  std::shared_ptr<const AudioClip> beep = AudioClip::Tone("beep", 880, 0.5f);
};

TEST_F(AudioSources, PlaysForTheClipLengthAtTheEffectiveGain) {
  auto& src = b.engine().CreateObject("Sfx").AddComponent<AudioSource>();
  src.clip = beep;
  src.SetVolume(0.5f);
  src.SetOutputAudioMixerGroup(audio.mixer().sfx());
  // -20 dB is a gain of 0.1, which with the source volume of 0.5 gives the 0.05 expected in the
  // record.
  audio.mixer().SetFloat("master_volume", -20);
  // Moves the clock off zero so that the start time of 0.1 s proves something.
  b.Step(100);
  src.Play();
  ASSERT_TRUE(src.isPlaying());
  const AudioPlayRecord* r = audio.Record(src.lastVoice());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->clip, "beep");
  EXPECT_EQ(r->group, "SFX");
  EXPECT_NEAR(r->startTime, 0.1, 1e-6);
  EXPECT_NEAR(r->gain, 0.05f, 1e-5);
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  b.Step(450);
  EXPECT_TRUE(src.isPlaying());
  b.Step(60);
  EXPECT_FALSE(src.isPlaying());
  // The stop time is the clip's own end, 0.1 + 0.5, and not the 0.61 s at which the frame noticed
  // it.
  EXPECT_NEAR(audio.Record(src.lastVoice())->stopTime, 0.6, 1e-6);
}

TEST_F(AudioSources, PitchShortensLoopsLastAndDisableStopsEverything) {
  auto& go = b.engine().CreateObject("Bgm");
  auto& src = go.AddComponent<AudioSource>();
  src.clip = beep;
  src.SetPitch(2);
  src.Play();
  b.Step(260);
  EXPECT_FALSE(src.isPlaying());  // 0.5 s at double speed

  src.loop = true;
  src.Play();
  // Plays alongside the loop as a second voice of the same source.
  src.PlayOneShot(AudioClip::NoiseBurst("pop", 0.1f), 0.5f);
  b.Step(5000);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(audio.PlayingCount(), 1u);  // the one-shot ended, the loop goes on
  // Ended voices stay in the history, and the one-shot is last because it was started after the
  // loop.
  const auto& last = audio.history().back();
  EXPECT_TRUE(last.oneShot);
  EXPECT_FLOAT_EQ(last.volume, 0.5f);
  go.SetActive(false);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST_F(AudioSources, PlayOnAwakeIsOffUnlessAsked) {
  auto& quiet = b.engine().CreateObject("A").AddComponent<AudioSource>();
  quiet.clip = beep;
  b.Step();
  EXPECT_FALSE(quiet.isPlaying());
  auto& go = b.engine().CreateObject("B");
  // Switched off before the component is added, so that playOnAwake can be set before the
  // component wakes.
  go.SetActive(false);
  auto& loud = go.AddComponent<AudioSource>();
  loud.clip = beep;
  loud.playOnAwake = true;
  go.SetActive(true);
  // Activation alone starts the sound; no Step is needed.
  EXPECT_TRUE(loud.isPlaying());
}

TEST(AudioClips, GeneratedAndWavClipsKnowTheirLength) {
  auto tone = AudioClip::Tone("t", 440, 0.25f);
  // A quarter of a second is a quarter of the rate in samples.
  EXPECT_EQ(tone->samples().size(), static_cast<size_t>(AudioClip::kDefaultRate / 4));
  auto jingle = AudioClip::Arpeggio("j", {440, 550, 660}, 0.1f);
  EXPECT_NEAR(jingle->length(), 0.3f, 1e-3);
  EXPECT_NE(tone->id(), jingle->id());
  // A 16-bit stereo WAV of 4 frames at 8 kHz.
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 2, 0, 0x40, 0x1F, 0, 0, 0, 0x7D, 0, 0, 4, 0, 16, 0, 'd', 'a', 't', 'a', 16, 0,
                              0, 0, 0, 1, 0, 1, 0, 2, 0, 2, 0, 3, 0, 3, 0, 4, 0, 4};
  auto w = AudioClip::FromWav("w", wav);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->frequency(), 8000);
  // 16 data bytes at 4 per stereo frame give 4 samples, so the two channels end up as one. The
  // second frame holds 0x200 in both.
  EXPECT_EQ(w->samples().size(), 4u);
  EXPECT_EQ(w->samples()[1], 0x200);
  // Byte 20 is the low byte of the format tag.
  wav[20] = 3;  // not PCM
  EXPECT_EQ(AudioClip::FromWav("w", wav), nullptr);
  // Ends the file inside the format chunk's fields, which fill bytes 20 to 35.
  wav.resize(30);
  EXPECT_EQ(AudioClip::FromWav("w", wav), nullptr);
}

}  // namespace
