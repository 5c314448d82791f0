/*
 * Checks sound requests from both ends of the event bus on a headless engine. In the player tests,
 * Play broadcasts a PlayAudioEvent, the player answers by putting a source under the event's key,
 * and frames of 10 ms carry that source back to the pool. The widget tests have no player: a Plays
 * recorder on the bus, or a LoopJournal handed to the widget, shows what was asked for. Components
 * need one engine step between being added and being used, because that is when the player, for
 * one, subscribes. Plays are compared by the address of their clip object, so each sound is one
 * local or member that lasts for the whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/audio/IAudioClipObjectPlayer.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/ButtonSound.h"
#include "shell/audio/CounterSoundPlayer.h"
#include "shell/audio/SoundWidgetPlacer.h"
#include "shell/audio/ToggleSound.h"
#include "shell/audio/UITransportDestinationSFXPlayer.h"
#include "shell/audio/VibrateOnReceiveTransportable.h"

using namespace zolt;

namespace {

// The clip is a generated tone, so no sound file is needed and the length that the return timers
// are measured against is exact. The volume of 0.5 is found again on the source in the first
// player test.
Korvi::AudioClipObject Sound(const std::string& name, float seconds, const std::string& group = "SFX") {
  Korvi::AudioClipObject c;
  c.clip = engine::AudioClip::Tone(name, 440, seconds);
  c.volume = 0.5f;
  c.audioMixerGroup = group;
  return c;
}

// Google Test builds a new fixture for each test, so the counts of created and pooled sources
// start from a fresh player each time.
class AudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = &b.engine().CreateObject("AudioPlayer").AddComponent<AudioPlayer>();
    b.Step();  // Start: subscribes to the bus
  }
  // Static because it reaches the player only over the bus. The defaults describe a plain effect:
  // empty key, played once, duplicates allowed, no source object.
  static void Play(const Korvi::AudioClipObject& clip, const std::string& key = "", bool loop = false,
                   bool allowDuplicate = true, MixerGroup group = MixerGroup::SFX,
                   engine::GameObject* source = nullptr) {
    PlayAudioEvent e;
    e.key = key;
    // The event carries the clip object's address and not a copy, so the caller's object must
    // outlive the broadcast.
    e.audioClipObject = &clip;
    e.sourceObject = source;
    e.loop = loop;
    e.allowDuplicate = allowDuplicate;
    e.mixerGroup = group;
    EventBroadcaster::Broadcast(e);
  }
  // Frames of 10 ms, so lengths and the 10 extra frames are easy to count.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) b.Step(10);
  }

  // Must stay declared above audio, which is initialised from this backend's engine; members are
  // built in the order they are declared.
  engine::HeadlessBackend b{{"", 1, false}};
  engine::AudioSystem& audio = b.engine().Extension<engine::AudioSystem>();
  AudioPlayer* player = nullptr;
  // At 10 ms a frame this clip lasts 20 frames and its source is due back at frame 30; the long
  // one lasts 50 and is due at 60.
  Korvi::AudioClipObject shortFx = Sound("short", 0.2f);
  Korvi::AudioClipObject longFx = Sound("long", 0.5f);
  Korvi::AudioClipObject music = Sound("music", 2.0f, "SFX");  // the event's group wins
  Korvi::AudioClipObject music2 = Sound("music2", 2.0f);
};

// No frame runs between the plays and the first checks, so the player has to answer during the
// broadcast itself.
TEST_F(AudioPlayerTest, EffectsUnderOneKeyPlayTogetherAndEachReturnsAfterItsLengthAndTenFrames) {
  Play(shortFx);
  Play(longFx);
  auto sources = player->SourcesOf("");
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(player->CreatedCount(), 2);
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_EQ(sources[0]->gameObject().name(), "AudioSource");
  EXPECT_EQ(sources[0]->transform().parent(), &player->transform());  // no source object
  EXPECT_EQ(sources[0]->outputAudioMixerGroup(), audio.mixer().sfx());
  EXPECT_FLOAT_EQ(sources[0]->volume(), 0.5f);

  Frames(20);  // 0.2 s: the short clip's length has passed, its 10 frames not yet
  EXPECT_EQ(player->PlayingCount(""), 2u);
  // Frame 30 is 20 frames of sound plus the 10 extra: the short clip's source goes back while the
  // long one's stays.
  Frames(10);
  EXPECT_EQ(player->PlayingCount(""), 1u);
  EXPECT_EQ(player->PoolCount(), 1u);
  // The pointers taken earlier still hold, since a returned source is kept for reuse: it is
  // switched off, moved under the pool's object and loses its clip.
  EXPECT_FALSE(sources[0]->gameObject().activeSelf());
  EXPECT_EQ(sources[0]->transform().parent(), &player->Pool()->transform());
  EXPECT_EQ(sources[0]->clip, nullptr);
  // Reaches frame 60, which is 50 frames of the long clip plus 10.
  Frames(30);
  EXPECT_EQ(player->PlayingCount(""), 0u);
  EXPECT_EQ(player->PoolCount(), 2u);

  Play(shortFx);  // an idle source is reused, none made
  EXPECT_EQ(player->CreatedCount(), 2);
}

// With allowDuplicate false, a new play under a key stops what that key was playing. This is how
// one piece of music follows another.
TEST_F(AudioPlayerTest, MusicUnderBgmReplacesItselfAndStopsOnItsKey) {
  Play(music, "BGM", true, false, MixerGroup::BGM);
  engine::AudioSource* first = player->SourcesOf("BGM").at(0);
  EXPECT_EQ(first->outputAudioMixerGroup(), audio.mixer().bgm());  // not the definition's SFX
  EXPECT_TRUE(first->loop);
  // 3 s, well past the 2.1 s at which a source playing this clip once would have gone back.
  Frames(300);  // loops outlive their length
  EXPECT_TRUE(first->isPlaying());

  Play(music2, "BGM", true, false, MixerGroup::BGM);
  auto now = player->SourcesOf("BGM");
  ASSERT_EQ(now.size(), 1u);
  // The new music gets a different source from the one it stops. Two sources therefore exist, and
  // both are in the pool after the stop below.
  EXPECT_NE(now[0], first);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(now[0]->isPlaying());
  EXPECT_EQ(now[0]->clip, music2.clip);

  EventBroadcaster::Broadcast(StopAudioEvent("BGM"));
  EXPECT_FALSE(now[0]->isPlaying());
  EXPECT_EQ(player->PlayingCount("BGM"), 0u);
  EXPECT_EQ(player->PoolCount(), 2u);
}

TEST_F(AudioPlayerTest, StopsOnlyItsKeyAndIgnoresUnknownKeysAndEmptyPlays) {
  Play(longFx, "shape");
  Play(longFx, "line_clear");
  Play(longFx, "shape");  // duplicates allowed by default
  // A key without sources is no error, and the sources of other keys go on playing.
  EventBroadcaster::Broadcast(StopAudioEvent("never_played"));
  EXPECT_EQ(player->PlayingCount("shape"), 2u);
  EventBroadcaster::Broadcast(StopAudioEvent("shape"));
  EXPECT_EQ(player->PlayingCount("shape"), 0u);
  EXPECT_EQ(player->PlayingCount("line_clear"), 1u);
  // Both shape sources came back, while the line_clear one is still out.
  EXPECT_EQ(player->PoolCount(), 2u);

  Play(shortFx, "shape", false, false);  // no duplicate, but nothing older to stop
  EXPECT_EQ(player->PlayingCount("shape"), 1u);

  // A play without a sound takes no source and starts no timer.
  PlayAudioEvent none = PlayAudioEvent::SFX("x", nullptr, nullptr, 1);
  // This play has no clip object at all; the next one has a clip object whose clip was not set.
  // Both must be ignored.
  EventBroadcaster::Broadcast(none);
  Korvi::AudioClipObject noClip;
  Play(noClip, "x");
  EXPECT_EQ(player->PlayingCount("x"), 0u);
  // Three sources were made for the first three plays. The later shape play took one of the two in
  // the pool, and the empty plays took none.
  EXPECT_EQ(player->CreatedCount(), 3);
}

// Stopping by key returns a source early but leaves its timer running, so a timer must act only
// for the play that started it. Otherwise it would cut off whatever uses the source next.
TEST_F(AudioPlayerTest, AStaleReturnTimerLeavesAReusedSourceAlone) {
  Play(longFx, "fx");
  engine::AudioSource* source = player->SourcesOf("fx").at(0);
  EventBroadcaster::Broadcast(StopAudioEvent("fx"));  // back in the pool, its timer still pending
  Frames(5);
  Play(music, "BGM", true, false, MixerGroup::BGM);  // takes the same source and loops on it
  // The rest of the test proves something only if the source really is the same one, hence an
  // assertion that ends the test.
  ASSERT_EQ(player->SourcesOf("BGM").at(0), source);
  // 75 frames after the first play, whose timer was due at frame 60.
  Frames(70);  // well past the first sound's length plus 10 frames
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->gameObject().activeSelf());
  EXPECT_EQ(player->PlayingCount("BGM"), 1u);

  // The same for an effect reusing it: only its own timer returns it.
  EventBroadcaster::Broadcast(StopAudioEvent("BGM"));
  Play(longFx, "a");
  Frames(2);
  EventBroadcaster::Broadcast(StopAudioEvent("a"));
  Frames(20);
  // Starts 22 frames after the play under "a", so its own timer is due 82 frames after that play,
  // against 60 for the old one.
  Play(longFx, "b");
  ASSERT_EQ(player->SourcesOf("b").at(0), source);
  Frames(40);  // the first play's timer is due here (0.5 s + 10 frames after it), the second's is not
  EXPECT_EQ(player->PlayingCount("b"), 1u);
  // Frame 92 counted from the play under "a", past the 82 at which this play's own timer is due.
  Frames(30);
  EXPECT_EQ(player->PlayingCount("b"), 0u);
}

// A play with a source object puts its source under that object, so destroying the object takes
// the source along. The player must then drop it from its key and not wait to get it back.
TEST_F(AudioPlayerTest, ASourceUnderItsSoundsObjectGoesWithIt) {
  engine::GameObject& owner = b.engine().CreateObject("Board");
  Play(longFx, "shape", false, true, MixerGroup::SFX, &owner);
  engine::AudioSource* source = player->SourcesOf("shape").at(0);
  EXPECT_EQ(source->transform().parent(), &owner.transform());
  b.engine().Destroy(owner);
  Frames(80);  // its timer went with it; nothing dangles
  EXPECT_EQ(player->PlayingCount("shape"), 0u);
  // The destroyed source did not reach the pool, so the next play has to make a second one.
  EXPECT_EQ(player->PoolCount(), 0u);
  Play(shortFx, "shape");
  EXPECT_EQ(player->CreatedCount(), 2);
  EXPECT_EQ(player->PlayingCount("shape"), 1u);
}

// Records the plays on the bus.
struct Plays {
  std::vector<PlayAudioEvent> seen;
  // Keeps a copy of the event, because the reference belongs to the broadcaster's call. The clip
  // pointer inside still leads to the test's own clip.
  void On(const PlayAudioEvent& e) { seen.push_back(e); }
  // The bus is handed this object's address, so the destructor has to take it off again; copying a
  // Plays would break that pairing.
  Plays() { EventBroadcaster::Subscribe<PlayAudioEvent>(this, &Plays::On); }
  ~Plays() { EventBroadcaster::Unsubscribe<PlayAudioEvent>(this, &Plays::On); }
};

TEST(SoundWidgets, ButtonAndToggleClicksAskForTheirSounds) {
  engine::HeadlessBackend b{{"", 1, false}};
  Korvi::AudioClipObject click = Sound("click", 0.05f), on = Sound("on", 0.05f), off = Sound("off", 0.05f);
  engine::GameObject& buttonGo = b.engine().CreateObject("Button");
  auto& button = buttonGo.AddComponent<engine::Button>();
  buttonGo.AddChild("Label").AddComponent<ButtonSound>(&click);  // finds the button above it
  // Two toggles of a group that keeps one on.
  auto& group = b.engine().CreateObject("Group").AddComponent<engine::ToggleGroup>();
  // With this off, a click on the toggle that is already on leaves it on, which is the case the
  // second click below tries.
  group.allowSwitchOff = false;
  std::vector<engine::Toggle*> toggles;
  for (const char* name : {"A", "B"}) {
    engine::GameObject& toggleGo = b.engine().CreateObject(name);
    toggles.push_back(&toggleGo.AddComponent<engine::Toggle>());
    toggles.back()->SetGroup(&group);
    toggleGo.AddComponent<ToggleSound>(&on, &off);
  }
  engine::GameObject& lone = b.engine().CreateObject("NoButton");
  lone.AddComponent<ButtonSound>(&click);  // nothing to listen to: nothing happens
  b.Step();

  // Made after the set-up step, so only plays asked for from here on are recorded.
  Plays plays;
  engine::PointerEventData press;
  button.onClick.Invoke();
  toggles[0]->SetIsOn(true);  // from code: no sound
  toggles[1]->OnPointerClick(press);  // on, the other goes off
  toggles[1]->OnPointerClick(press);  // the group keeps it on: the on sound again
  toggles[1]->SetInteractable(false);
  toggles[1]->OnPointerClick(press);  // not interactable: nothing
  std::vector<const Korvi::AudioClipObject*> seen;
  for (const PlayAudioEvent& e : plays.seen) seen.push_back(e.audioClipObject);
  // One button click and two clicks on B give three plays. A goes off through its group and not by
  // a click, so no off sound is asked for.
  EXPECT_EQ(seen, (std::vector<const Korvi::AudioClipObject*>{&click, &on, &on}));
  ASSERT_FALSE(plays.seen.empty());
  EXPECT_EQ(plays.seen[0].mixerGroup, MixerGroup::SFX);
  // Without a source object the player keeps the source under itself, so the click can play on
  // when its button is destroyed.
  EXPECT_EQ(plays.seen[0].sourceObject, nullptr);
  EXPECT_EQ(plays.seen[0].key, "");
  plays.seen.clear();
  toggles[1]->SetInteractable(true);
  // A went off when B was clicked, so this click turns it on. B goes off in turn, again without a
  // sound.
  toggles[0]->OnPointerClick(press);
  ASSERT_EQ(plays.seen.size(), 1u);
  EXPECT_EQ(plays.seen[0].audioClipObject, &on);
}

// The placer gives the app's buttons, toggles and coin counters their widgets, also
// those made after it.
TEST(SoundWidgets, ThePlacerGivesButtonsTogglesAndCoinCountersTheirWidgetsAlsoLaterOnes) {
  engine::HeadlessBackend b{{"", 1, false}};
  Korvi::AudioClipObject click = Sound("click", 0.05f), on = Sound("on", 0.05f), off = Sound("off", 0.05f),
                         coin = Sound("coin", 0.05f);
  // The set names the transport destinations that count as coin counters; "coins" is in it and
  // "collection" below is not.
  b.engine().CreateObject("Placer").AddComponent<SoundWidgetPlacer>(SoundWidgetPlacer::Sounds{&click, &on, &off, &coin},
                                                                    std::set<std::string>{"coins"});
  engine::GameObject& screen = b.engine().CreateObject("Screen");
  auto& button = screen.AddChild("Play").AddComponent<engine::Button>();
  auto& toggle = screen.AddChild("Sound").AddComponent<engine::Toggle>();
  auto& counter = screen.AddChild("Coins").AddComponent<UITransportDestination>("coins");
  auto& other = screen.AddChild("Collection").AddComponent<UITransportDestination>("collection");
  b.Step();
  EXPECT_NE(button.gameObject().GetComponent<ButtonSound>(), nullptr);
  EXPECT_NE(toggle.gameObject().GetComponent<ToggleSound>(), nullptr);
  EXPECT_NE(counter.gameObject().GetComponent<UITransportDestinationSFXPlayer>(), nullptr);
  EXPECT_NE(counter.gameObject().GetComponent<VibrateOnReceiveTransportable>(), nullptr);
  EXPECT_EQ(other.gameObject().GetComponent<UITransportDestinationSFXPlayer>(), nullptr);

  // A popup opened later; one widget per button however often the placer looks.
  engine::GameObject& popup = b.engine().CreateObject("Popup");
  popup.SetActive(false);
  auto& close = popup.AddChild("Close").AddComponent<engine::Button>();
  // Two full rescan intervals with the popup closed. They give the placer several chances to add a
  // second widget to the first button, which the count below rules out.
  b.RunFrames(SoundWidgetPlacer::kRescanFrames * 2);
  popup.SetActive(true);
  // One frame after opening, the popup's button must already ask for its sound.
  b.Step();
  EXPECT_EQ(button.gameObject().GetComponents<ButtonSound>().size(), 1u);
  Plays plays;
  close.onClick.Invoke();
  engine::GameObject& flying = b.engine().CreateObject("Coin");
  counter.ReceiveTransportable(flying.AddComponent<UITransportable>());
  ASSERT_EQ(plays.seen.size(), 2u);
  EXPECT_EQ(plays.seen[0].audioClipObject, &click);
  EXPECT_EQ(plays.seen[1].audioClipObject, &coin);
  // An arrival names the counter as source object, unlike a button click, so its sound lives and
  // ends with the counter.
  EXPECT_EQ(plays.seen[1].sourceObject, &counter.gameObject());
}

// Takes the place of the audio player behind the interface. Loops are noted with the clip's name,
// so the test also sees which sound was looped.
struct LoopJournal : Korvi::IAudioClipObjectPlayer {
  std::vector<std::string> calls;
  void PlayOneShot(const Korvi::AudioClipObject&) override { calls.push_back("once"); }
  void PlayOneShot(const Korvi::AudioClipObject&, float) override { calls.push_back("once"); }
  void PlayLoop(const Korvi::AudioClipObject& c) override { calls.push_back("loop " + c.clip->name()); }
  void Stop(const Korvi::AudioClipObject&) override { calls.push_back("stop"); }
};

TEST(SoundWidgets, ACountingNumberLoopsItsSoundUntilDone) {
  engine::HeadlessBackend b{{"", 1, false}};
  Korvi::AudioClipObject tick = Sound("tick", 0.1f);
  LoopJournal journal;
  engine::GameObject& go = b.engine().CreateObject("Score");
  auto& counter = go.AddComponent<CounterText>();
  go.AddComponent<CounterSoundPlayer>(counter, journal, tick);
  b.Step();
  // The counter's events are invoked directly, so no number has to count and no time has to pass.
  // The exact list also rules out a second loop or stop.
  counter.OnStartCounting.Invoke();
  counter.OnCountingDone.Invoke();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"loop tick", "stop"}));
}

// Arrivals close together must not stack the same sound, so the widget stays quiet for a while
// after each play.
TEST(SoundWidgets, ABurstOfArrivalsSoundsOnce) {
  engine::HeadlessBackend b{{"", 1, false}};
  Korvi::AudioClipObject coin = Sound("coin", 0.1f);
  engine::GameObject& dest = b.engine().CreateObject("Coins");
  dest.AddComponent<engine::RectTransform>();
  auto& destination = dest.AddComponent<UITransportDestination>(std::string("coins"));
  dest.AddComponent<UITransportDestinationSFXPlayer>(&coin);
  auto& flying = b.engine().CreateObject("Coin").AddComponent<UITransportable>();
  b.Step();

  Plays plays;
  for (int i = 0; i < 10; ++i) {  // ten coins within 0.09 s
    destination.OnReceiveTransportable.Invoke(flying);
    b.Step(10);
  }
  // Ten arrivals, one play: only the first one sounded.
  ASSERT_EQ(plays.seen.size(), 1u);
  EXPECT_EQ(plays.seen[0].sourceObject, &dest);
  b.Step(20);  // 0.11 s after the first
  // The quiet time has run out by itself, so a later arrival sounds again.
  destination.OnReceiveTransportable.Invoke(flying);
  EXPECT_EQ(plays.seen.size(), 2u);
}

}  // namespace
