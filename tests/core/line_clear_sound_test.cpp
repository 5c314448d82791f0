/*
 * Broadcasts score events to a line-clear sound player and checks the audio events it sends in
 * answer. One player runs through all the cases in order, so the sound a combo repeats is the one
 * an earlier case picked. Each answer is checked straight after its broadcast, with no frame in
 * between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/scoring/LineClearSoundPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"

using namespace zolt;

namespace {

Korvi::AudioClipObject Sound(const char* name) {
  Korvi::AudioClipObject c;
  c.clip = engine::AudioClip::Tone(name, 440, 0.1f);
  return c;
}

// Listens for exactly as long as it lives. The bus knows it by its address, so it must not be
// copied or moved.
struct Plays {
  std::vector<PlayAudioEvent> seen;
  void On(const PlayAudioEvent& e) { seen.push_back(e); }
  Plays() { EventBroadcaster::Subscribe<PlayAudioEvent>(this, &Plays::On); }
  ~Plays() { EventBroadcaster::Unsubscribe<PlayAudioEvent>(this, &Plays::On); }
};

TEST(LineClearSoundPlayer, PicksByLinesAndClimbsAWholeTonePerComboStep) {
  engine::HeadlessBackend b{{"", 1, false}};
  engine::GameObject& go = b.engine().CreateObject("Placer");
  go.AddComponent<LineClearSoundPlayer>(std::vector<Korvi::AudioClipObject>{Sound("one")},
                                        std::vector<Korvi::AudioClipObject>{Sound("two")},
                                        std::vector<Korvi::AudioClipObject>{Sound("three")});
  b.Step();
  Plays plays;
  struct Case {
    int multi, combo;
    const char* clip;  // null: no sound
    // Two semitones per step above combo 1: step 2 gives 2^(2/12) = 1.12246 and step 3 gives
    // 2^(4/12) = 1.25992.
    float pitch;
  } cases[] = {
      {0, 0, nullptr, 0},        // a placement without lines
      {1, 1, "one", 1},          //
      {2, 2, "one", 1.12246f},   // combo: the last sound, a tone up
      {3, 3, "one", 1.25992f},   //
      {0, 0, nullptr, 0},        //
      {2, 1, "two", 1},          // no combo: afresh
      {4, 1, "three", 1},        //
      {1, 2, "three", 1.12246f}, //
  };
  size_t expected = 0;
  for (const Case& c : cases) {
    ScoreDetail d;
    d.multi = c.multi;
    d.comboCounter = c.combo;
    EventBroadcaster::Broadcast(GetScoreEvent(d));
    if (!c.clip) {
      EXPECT_EQ(plays.seen.size(), expected) << c.multi;
      continue;
    }
    // Stops the test on a missing sound, since back() on an empty list is undefined.
    ASSERT_EQ(plays.seen.size(), ++expected);
    const PlayAudioEvent& e = plays.seen.back();
    EXPECT_EQ(e.audioClipObject->clip->name(), c.clip);
    EXPECT_NEAR(e.pitch, c.pitch, 1e-4);
    EXPECT_EQ(e.key, "line_clear");
    EXPECT_EQ(e.mixerGroup, MixerGroup::SFX);
    EXPECT_EQ(e.sourceObject, &go);
  }
}

}  // namespace
