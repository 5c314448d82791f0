/*
 * Plays sounds on a headless engine and reads the outcome from the play history, the source
 * volumes and the mixer's parameters. The tests move time on by running frames, so the end of a
 * sound or the middle of a fade is reached by a chosen number of seconds. Players built on a
 * GlobalAudioPlayer borrow sources from its pool and return them when the sound ends or its owner
 * stops it. The other two kinds play through an AudioSource added to the same object before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/SettingsStore.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioClipObjectPlayer.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/FadingAudioClipObjectPlayer.h"
#include "framework/audio/GlobalAudioClipObjectPlayer.h"
#include "framework/audio/GlobalAudioPlayer.h"
#include "save_test_support.h"

using namespace Korvi;

namespace {

class Audio : public ::testing::Test {
 protected:
  engine::HeadlessBackend backend{{"", 1, false}};
  // Bound from the backend, which therefore has to be declared above: members are initialized in
  // the order of their declaration.
  engine::Engine& eng = backend.engine();
  engine::AudioSystem& audio = eng.Extension<engine::AudioSystem>();
  // Pitch and volume differ from 1, so a test can tell whether a player took them from here or
  // from elsewhere.
  AudioClipObject pop{engine::AudioClip::Tone("pop", 660, 0.5f), 1.2f, 0.8f, 1, "SFX"};
  AudioClipObject music{engine::AudioClip::Tone("music", 220, 4.0f), 1, 0.6f, 1, "BGM"};

  float Db(const char* name) {
    // A parameter that is never filled in stays at 999 and cannot pass for a volume of 0.
    float v = 999;
    audio.mixer().GetFloat(name, v);
    return v;
  }
  // Needs at least one play before it, as back() on an empty history is undefined. Tests that need
  // a voice later copy its id out before the next sound.
  const engine::AudioPlayRecord& Last() { return audio.history().back(); }
  // Adding 0.5 rounds to the nearest of 60 frames a second, so a product just below a whole number
  // loses no frame; 0.6 s gives 36.
  void RunSeconds(double s) { backend.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(Audio, GlobalOneShotsBorrowPooledSourcesAndGiveThemBack) {
  GlobalAudioPlayer global;
  auto& go = eng.CreateObject("player");
  auto& a = go.AddComponent<GlobalAudioClipObjectPlayer>(global);
  auto& b = go.AddComponent<GlobalAudioClipObjectPlayer>(global);
  a.PlayOneShot(pop, 1.5f);
  EXPECT_FLOAT_EQ(Last().pitch, 1.5f);  // the argument wins over the clip object's pitch
  EXPECT_EQ(Last().group, "SFX");
  // The first sound is still playing, so a second source has to be made. Without a pitch argument
  // 1.0 is used, not the clip object's 1.2.
  b.PlayOneShot(pop);
  EXPECT_FLOAT_EQ(Last().pitch, 1.0f);
  EXPECT_EQ(global.CreatedCount(), 2);
  EXPECT_EQ(global.SourceCount(a), 1u);
  EXPECT_EQ(global.PoolCount(), 0u);
  // Longer than the 0.5 s tone even at pitch 1.0, so both sources are back by now.
  RunSeconds(0.6);
  EXPECT_EQ(global.PoolCount(), 2u);
  EXPECT_EQ(global.SourceCount(a), 0u);
  a.PlayOneShot(pop);
  EXPECT_EQ(global.CreatedCount(), 2);
  EXPECT_EQ(eng.ActiveScene().Find("GlobalAudioSource") != nullptr, true);
}

TEST_F(Audio, StoppingAnOwnerReturnsItsSourcesAndItsCancelledTimerTouchesNothingLater) {
  GlobalAudioPlayer global;
  auto& go = eng.CreateObject("player");
  auto& a = go.AddComponent<GlobalAudioClipObjectPlayer>(global);
  auto& b = go.AddComponent<GlobalAudioClipObjectPlayer>(global);
  a.PlayOneShot(pop);
  const uint64_t first = Last().voice;
  RunSeconds(0.1);
  a.Stop(pop);
  EXPECT_NE(audio.Record(first)->stopTime, -1);
  EXPECT_EQ(global.PoolCount(), 1u);
  // If the return timer of the stopped one-shot were still running, it would take this source away
  // from its new owner and cut the loop.
  b.PlayLoop(music);  // reuses the same source
  const uint64_t loop = Last().voice;
  EXPECT_EQ(global.CreatedCount(), 1);
  RunSeconds(1.0);  // well past where a's one-shot would have ended
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_EQ(global.SourceCount(b), 1u);
  EXPECT_EQ(global.PoolCount(), 0u);
  global.Stop(a);  // nothing left: ignored
  b.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_EQ(global.PoolCount(), 1u);
}

TEST_F(Audio, PooledSourcesDestroyedWithTheirSceneAreDropped) {
  GlobalAudioPlayer global;
  auto& go = eng.CreateObject("player");
  auto& a = go.AddComponent<GlobalAudioClipObjectPlayer>(global);
  a.PlayLoop(music);
  a.PlayOneShot(pop);
  // Both playing sources can answer to this name; one of them is destroyed behind the player's
  // back, as happens when a scene goes.
  eng.Destroy(*eng.ActiveScene().Find("GlobalAudioSource"));
  backend.Step();
  EXPECT_EQ(global.SourceCount(a), 1u);
  a.Stop(music);  // only the living source goes back
  EXPECT_EQ(global.PoolCount(), 1u);
  // Outlasts the one-shot, whose end must not put a second entry into the pool.
  RunSeconds(1.0);
  EXPECT_EQ(global.PoolCount(), 1u);
}

TEST_F(Audio, OwnPlayerUsesTheClipObjectsPitchAndReportsTheEnd) {
  auto& go = eng.CreateObject("sfx");
  go.AddComponent<engine::AudioSource>();
  auto& player = go.AddComponent<AudioClipObjectPlayer>();
  int done = 0;
  auto sub = player.OnPlayingDone().Subscribe([&] { ++done; });
  // The pitch argument is ignored here, the opposite of the global player: 1.2 comes from the clip
  // object.
  player.PlayOneShot(pop, 1.5f);
  EXPECT_FLOAT_EQ(Last().pitch, 1.2f);
  EXPECT_FLOAT_EQ(Last().volume, 0.8f);
  EXPECT_EQ(Last().clip, "pop");
  // The end has to fall between 0.4 and 0.6 s: the tone lasts 0.5 s, or about 0.42 s if pitch 1.2
  // shortens it.
  RunSeconds(0.4);
  EXPECT_EQ(done, 0);
  RunSeconds(0.2);
  EXPECT_EQ(done, 1);

  player.PlayLoop(music);
  EXPECT_TRUE(Last().loop);
  EXPECT_EQ(Last().group, "BGM");
  player.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(Last().voice));
}

TEST_F(Audio, FadingPlayerFadesLoopsInAndOutAndPlaysTheGivenOneShot) {
  auto& go = eng.CreateObject("bgm");
  auto& source = go.AddComponent<engine::AudioSource>();
  auto& player = go.AddComponent<FadingAudioClipObjectPlayer>();
  EXPECT_FLOAT_EQ(player.fadingTime(), 0.7f);
  player.PlayLoop(music);
  const uint64_t loop = Last().voice;
  EXPECT_LT(source.volume(), 0.1f);
  // Half of the 0.7 s fade, so the volume is checked against a wide band around the middle.
  RunSeconds(0.35);
  EXPECT_GT(source.volume(), 0.3f);
  EXPECT_LT(source.volume(), 0.8f);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);  // full volume, not the clip object's 0.6

  player.PlayOneShot(pop);
  EXPECT_EQ(Last().clip, "pop");
  EXPECT_TRUE(Last().oneShot);

  player.Stop(music);
  // The voice plays on while it fades and is stopped only when the fade is over, here by 0.85 s.
  RunSeconds(0.35);
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_LT(source.volume(), 0.8f);
  RunSeconds(0.5);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(Audio, ALoopStartedDuringAFadeOutStopsWhenThatFadeEnds) {
  auto& go = eng.CreateObject("bgm");
  go.AddComponent<engine::AudioSource>();
  auto& player = go.AddComponent<FadingAudioClipObjectPlayer>();
  player.PlayLoop(music);
  RunSeconds(1.0);
  player.Stop(music);
  RunSeconds(0.3);
  // The fade-out still has about 0.4 s to go. It acts on the source both loops share, so its end
  // also stops the newer one.
  player.PlayLoop(music);
  const uint64_t second = Last().voice;
  RunSeconds(0.6);
  EXPECT_FALSE(audio.IsPlaying(second));
}

TEST(AudioMute, IsStoredAndAppliedAgainAtTheNextStart) {
  zolt_test::TempDir dir;
  {
    // Lives in its own block so that this engine is gone before the next one opens the same
    // folder; the mute can cross over only through what was stored.
    engine::HeadlessBackend backend({dir.path().string(), 1});
    auto& mixer = backend.engine().Extension<engine::AudioSystem>().mixer();
    AudioController controller;
    controller.Initialize();
    float db = 1;
    mixer.GetFloat("master_volume", db);
    EXPECT_FLOAT_EQ(db, 0);
    EXPECT_FALSE(controller.Muted());
    controller.Mute(true);
    EXPECT_TRUE(controller.Muted());
    EXPECT_EQ(engine::Settings::GetInt("muted"), 1);
    mixer.GetFloat("master_volume", db);
    EXPECT_FLOAT_EQ(db, -80);
  }
  engine::HeadlessBackend backend({dir.path().string(), 1});
  auto& mixer = backend.engine().Extension<engine::AudioSystem>().mixer();
  AudioController controller;
  // No Mute call comes before the check, so the -80 must come from the stored setting.
  controller.Initialize();
  float db = 1;
  mixer.GetFloat("master_volume", db);
  EXPECT_FLOAT_EQ(db, -80);
  controller.Mute(false);
  mixer.GetFloat("master_volume", db);
  EXPECT_FLOAT_EQ(db, 0);
}

TEST_F(Audio, GroupVolumesFadeOverASecondAndEndExactly) {
  AudioController controller;
  controller.Initialize();
  controller.ControlBGMVolume(-20);
  // Halfway the volume must have left 0 without having reached -20; after 1.1 s it must be there
  // exactly, with the other group untouched.
  RunSeconds(0.5);
  EXPECT_LT(Db("bgm_volume"), -1);
  EXPECT_GT(Db("bgm_volume"), -19);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Db("bgm_volume"), -20);
  EXPECT_FLOAT_EQ(Db("sfx_volume"), 0);
}

}  // namespace
