/*
 * Checks two screen effects on a headless backend. The particle component is driven through the
 * game's global events and judged by which particle systems play and how many sounds are asked
 * for. The exposure component is judged by the value found in the sprite's material. Both sit on
 * the fixture's root object, which is new for each test.
 */
#include <gtest/gtest.h>

#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/result/NormalGameOverUI.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "features/ui/ExposureMaterialController.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/ui/InGameUIParticle.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace {

// Counts both forms of PlayOneShot, so the tests do not depend on which one is called.
struct CountingPlayer : Korvi::IAudioClipObjectPlayer {
  void PlayOneShot(const Korvi::AudioClipObject&) override { ++shots; }
  void PlayOneShot(const Korvi::AudioClipObject&, float) override { ++shots; }
  void PlayLoop(const Korvi::AudioClipObject&) override {}
  void Stop(const Korvi::AudioClipObject&) override {}
  int shots = 0;
};

class Effects : public ::testing::Test {
 protected:
  // Must stay above root, whose initializer already creates an object in this backend.
  engine::HeadlessBackend backend{{"", 1, false}};
  engine::GameObject& root = backend.engine().CreateObject("Screen");
  engine::ParticleSystem& Burst(const char* name) { return root.AddChild(name).AddComponent<engine::ParticleSystem>(); }
};

TEST_F(Effects, ConfettiOnlyForABestOrAClearedLevelAndTheLevelUpBurstOnEveryLevelUp) {
  using State = zolt::GameOverUI::GameOverState;
  CountingPlayer audio;
  Korvi::AudioClipObject confetti;
  zolt::InGameUIParticle::Parts parts{&Burst("over"), &Burst("level"), &Burst("mission"), &audio, &confetti};
  auto& particles = root.AddComponent<zolt::InGameUIParticle>(parts);
  backend.Step();
  struct Row {
    State state;
    bool confetti;
  } rows[] = {{State::NORMAL, false}, {State::DAILY_BEST, true}, {State::GLOBAL_BEST, true},
              {State::CLEAR, true},   {State::FAILED, false}};
  for (const Row& r : rows) {
    // Stops the burst of the row before; otherwise the one from CLEAR could still be playing when
    // FAILED is checked.
    parts.gameOverParticle->Stop(true);
    const int before = audio.shots;
    zolt::GameOverUI::InvokeScoreShown(r.state);
    EXPECT_EQ(parts.gameOverParticle->isPlaying(), r.confetti) << static_cast<int>(r.state);
    EXPECT_EQ(audio.shots - before, r.confetti ? 1 : 0);
  }
  // A mission done on the result screen throws its own confetti.
  zolt::NormalGameOverUI::MissionComplete().Invoke();
  EXPECT_TRUE(parts.missionCompleteParticle->isPlaying());
  // Checked before the broadcast, so that the burst seen after it can come only from that event.
  EXPECT_FALSE(parts.levelUpParticle->isPlaying());
  zolt::EventBroadcaster::Broadcast(zolt::LevelUpEffectStart(2));
  EXPECT_TRUE(parts.levelUpParticle->isPlaying());
  // The end of the first-game tutorial bursts too.
  parts.levelUpParticle->Stop(true);
  zolt::InGameTutorialHandler::TutorialComplete().Invoke();
  EXPECT_TRUE(parts.levelUpParticle->isPlaying());

  particles.SetEnabled(false);  // a disabled screen hears nothing
  // The tutorial's burst was left playing and must be stopped, or the check below would see that
  // one.
  parts.levelUpParticle->Stop(true);
  zolt::EventBroadcaster::Broadcast(zolt::LevelUpEffectStart(3));
  zolt::InGameTutorialHandler::TutorialComplete().Invoke();
  EXPECT_FALSE(parts.levelUpParticle->isPlaying());
  parts.gameOverParticle->Stop(true);
  // This state did throw confetti while the component was enabled, so silence here is due to the
  // disabling.
  zolt::GameOverUI::InvokeScoreShown(State::GLOBAL_BEST);
  EXPECT_FALSE(parts.gameOverParticle->isPlaying());
}

TEST_F(Effects, TheExposureIsWrittenEveryFrameAndClearedWhenDisabled) {
  auto& sprite = root.AddComponent<engine::SpriteRenderer>();
  auto& exposure = root.AddComponent<zolt::ExposureMaterialController>(sprite);
  exposure.exposure = 0.4f;
  backend.Step();
  ASSERT_NE(sprite.sharedMaterial(), nullptr);
  EXPECT_FLOAT_EQ(sprite.sharedMaterial()->GetFloat("_Exposure"), 0.4f);
  exposure.exposure = 0.7f;  // as an animation moves it
  backend.Step();
  EXPECT_FLOAT_EQ(sprite.sharedMaterial()->GetFloat("_Exposure"), 0.7f);
  exposure.SetEnabled(false);
  // No frame runs after the disabling, so the zero is written by that call itself and not by a
  // later update.
  EXPECT_FLOAT_EQ(sprite.sharedMaterial()->GetFloat("_Exposure"), 0.0f);
}

}  // namespace
