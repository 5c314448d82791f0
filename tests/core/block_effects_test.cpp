// The looks around the board: a block's glow and landing flash, its greying at
// game over, the shared limit on cell sounds and the skin background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/board/BackgroundAdapter.h"
#include "core/board/BackgroundLoader.h"
#include "core/board/BlockBlinker.h"
#include "core/board/BlockCellSoundPlayer.h"
#include "core/board/BlockDesaturator.h"
#include "core/board/BlockObject.h"
#include "core/board/SkinBackground.h"
#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/scene/BoardPrefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/IAudioClipObjectPlayer.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

using namespace zolt;

namespace {

struct BlockRig {
  engine::HeadlessBackend backend{{"", 1, false}};
  BlockObject* block = nullptr;
  BlockBlinker* blinker = nullptr;
  engine::SpriteRenderer* glow = nullptr;
  engine::SpriteRenderer* look = nullptr;

  BlockRig() {
    auto& go = backend.engine().Instantiate(BoardPrefabs::Block(nullptr));
    block = go.GetComponent<BlockObject>();
    blinker = block->GetBlockBlinker();
    glow = blinker->GetComponent<engine::SpriteRenderer>();
    look = go.FindChild("Sprite")->GetComponent<engine::SpriteRenderer>();
    backend.Step();
  }
  bool Shown() const { return blinker->gameObject().activeSelf(); }
  void Run(double ms) {
    for (double t = 0; t < ms; t += 1000.0 / 60) backend.Step();
  }
};

TEST(BlockBlinkerTest, GlowsWhileReadyToClearAndFlashesOnceOnLanding) {
  BlockRig rig;
  EXPECT_FALSE(rig.Shown());

  rig.block->SetReadyToClear(true, 2);
  EXPECT_TRUE(rig.Shown());
  rig.Run(400);
  EXPECT_NEAR(rig.glow->color().a, 0.12f, 1e-3f);

  // Unmarked halfway through the fade-in: the fade-out starts where it stopped.
  rig.block->SetReadyToClear(false, 0);
  rig.block->SetReadyToClear(true, 2);
  rig.Run(100);
  const float partial = rig.glow->color().a;
  EXPECT_GT(partial, 0.0f);
  EXPECT_LT(partial, 0.12f);
  rig.block->SetReadyToClear(false, 0);
  rig.backend.Step();
  EXPECT_LE(rig.glow->color().a, partial);
  rig.Run(350);
  EXPECT_FALSE(rig.Shown());

  // Landing while marked: the flash replaces the glow and ends hidden, the look
  // back at full size.
  rig.block->SetReadyToClear(true, 2);
  rig.Run(100);
  rig.blinker->BlinkOnce();
  EXPECT_NEAR(rig.glow->color().a, 0.12f * 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(rig.look->transform().localScale().x, 0.9f);
  rig.Run(400);
  EXPECT_TRUE(rig.Shown());
  EXPECT_NEAR(rig.look->transform().localScale().x, 1.0f, 1e-3f);
  rig.Run(400);
  EXPECT_FALSE(rig.Shown());
  EXPECT_EQ(rig.glow->color().a, 0.0f);

  // Cleared while flashing: the glow goes at once and leaves the look to the
  // removal animation, which its later end would otherwise reset.
  rig.blinker->BlinkOnce();
  rig.Run(100);
  rig.block->Remove(BlockObject::RemoveType::PlayerAction);
  EXPECT_FALSE(rig.Shown());
  rig.look->transform().SetLocalScale({0.2f, 0.2f, 1});
  rig.Run(800);
  EXPECT_FLOAT_EQ(rig.look->transform().localScale().x, 0.2f);
}

TEST(BlockDesaturatorTest, GreysOutAtGameOverAndAReusedBlockIsInColourAgain) {
  BlockRig rig;
  const int id = BlockDesaturator::_saturationId;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    rig.block->GameOver();
    std::shared_ptr<engine::Material> own = rig.look->sharedMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own, BlockDesaturator::SharedDesaturateMaterial());
    rig.Run(250);
    EXPECT_GT(own->GetFloat(id), 0.1f);
    EXPECT_LT(own->GetFloat(id), 0.9f);
    rig.Run(300);
    EXPECT_EQ(own->GetFloat(id), 0.0f);
    // The shared template keeps full colour for the next block.
    EXPECT_EQ(BlockDesaturator::SharedDesaturateMaterial()->GetFloat(id), 1.0f);

    rig.block->ReturnToManager();
    EXPECT_EQ(rig.look->sharedMaterial(), nullptr);
  }
}

struct CountingPlayer : Korvi::IAudioClipObjectPlayer {
  int plays = 0;
  void PlayOneShot(const Korvi::AudioClipObject&) override { ++plays; }
  void PlayOneShot(const Korvi::AudioClipObject&, float) override { ++plays; }
  void PlayLoop(const Korvi::AudioClipObject&) override {}
  void Stop(const Korvi::AudioClipObject&) override {}
};

TEST(BlockCellSoundPlayerTest, SixPlayAtOnceSixWaitTheRestAreDroppedAndPlayedSoundsStopCounting) {
  engine::HeadlessBackend backend{{"", 1, false}};
  CountingPlayer player;
  Korvi::AudioClipObject flip;
  flip.clip = engine::AudioClip::Tone("flip", 600, 0.5f);
  std::vector<BlockCellSoundPlayer*> cells;
  for (int i = 0; i < 20; ++i)
    cells.push_back(&backend.engine().CreateObject("Cell").AddComponent<BlockCellSoundPlayer>(
        std::vector<Korvi::AudioClipObject>{flip}, nullptr, &player));
  backend.Step();
  ASSERT_EQ(BlockCellSoundPlayer::PlayingClips(), 0);

  // Seven in one frame: six play, the seventh waits for a free place.
  for (int i = 0; i < 7; ++i) cells[static_cast<size_t>(i)]->PlayClip().Forget();
  EXPECT_EQ(player.plays, 6);
  EXPECT_EQ(BlockCellSoundPlayer::Buffer(), 1);

  // Thirteen more while six play: five more wait (six in all), the rest are dropped.
  for (int i = 7; i < 20; ++i) cells[static_cast<size_t>(i)]->PlayClip().Forget();
  EXPECT_EQ(BlockCellSoundPlayer::Buffer(), 6);
  backend.Step();
  EXPECT_EQ(player.plays, 6);

  // Once the clips have played out the waiting ones get their turn, and the
  // limiter is free again afterwards.
  for (int i = 0; i < 120; ++i) backend.Step();
  EXPECT_EQ(player.plays, 12);
  EXPECT_EQ(BlockCellSoundPlayer::Buffer(), 0);
  EXPECT_EQ(BlockCellSoundPlayer::PlayingClips(), 0);

  // A cell destroyed while its request waits gives its place back.
  for (int i = 0; i < 7; ++i) cells[static_cast<size_t>(i)]->PlayClip().Forget();
  backend.engine().Destroy(cells[6]->gameObject());
  backend.Step();
  backend.Step();
  EXPECT_EQ(BlockCellSoundPlayer::Buffer(), 0);
  for (int i = 0; i < 60; ++i) backend.Step();
  EXPECT_EQ(BlockCellSoundPlayer::PlayingClips(), 0);
}

struct AudioLog {
  std::vector<std::string> seen;
  void OnPlay(const PlayAudioEvent& e) {
    seen.push_back("play " + e.key + (e.loop ? " loop" : "") + (e.allowDuplicate ? "" : " single") +
                   (e.mixerGroup == MixerGroup::BGM ? " bgm" : " sfx"));
  }
  void OnStop(const StopAudioEvent& e) { seen.push_back("stop " + e.key); }
  AudioLog() {
    EventBroadcaster::Subscribe<PlayAudioEvent>(this, &AudioLog::OnPlay);
    EventBroadcaster::Subscribe<StopAudioEvent>(this, &AudioLog::OnStop);
  }
  ~AudioLog() {
    EventBroadcaster::Unsubscribe<PlayAudioEvent>(this, &AudioLog::OnPlay);
    EventBroadcaster::Unsubscribe<StopAudioEvent>(this, &AudioLog::OnStop);
  }
};

std::shared_ptr<IntegratedSkin> SkinWithBackground(const char* name, bool music) {
  auto theme = std::make_shared<ThemeSkin>();
  theme->background = engine::Prefab(name, [music](engine::GameObject& go) {
    std::shared_ptr<const Korvi::AudioClipObject> bgm;
    if (music) {
      auto clip = std::make_shared<Korvi::AudioClipObject>();
      clip->clip = engine::AudioClip::Tone("bgm", 220, 2);
      bgm = clip;
    }
    auto& top = go.AddChild("Top").transform();
    auto& bottom = go.AddChild("Bottom").transform();
    go.AddComponent<SkinBackground>(bgm, &top, &bottom);
  });
  auto skin = std::make_shared<IntegratedSkin>(9000, name, SkinTier::Normal);
  skin->SetTheme(theme);
  return skin;
}

TEST(BackgroundLoaderTest, ShowsTheSkinsBackgroundAndMusicAndReplacesThemOnASkinChange) {
  engine::HeadlessBackend backend{{"", 1, false}};
  Equipment equipment;
  equipment.AddSlotTypeConstraint<IntegratedSkin>("skin");
  equipment.EquipItem("skin", SkinWithBackground("Forest", true));
  auto& top = backend.engine().CreateObject("BoardTop").transform();
  auto& bottom = backend.engine().CreateObject("BoardBottom").transform();
  auto& adapter = backend.engine().CreateObject("Adapter").AddComponent<BackgroundAdapter>(&top, &bottom, nullptr);
  AudioLog audio;
  auto& loader = backend.engine().CreateObject("Background").AddComponent<BackgroundLoader>(&equipment, &adapter);
  backend.Step();
  ASSERT_TRUE(loader.CurrentBackground());
  EXPECT_EQ(loader.CurrentBackground()->name(), "Forest");
  EXPECT_EQ(loader.CurrentBackground()->GetComponent<SkinBackground>()->Adapter(), &adapter);
  EXPECT_EQ(audio.seen, (std::vector<std::string>{"play BGM loop single bgm"}));

  // A skin without music: the old music stops, nothing new plays.
  engine::GameObject* old = loader.CurrentBackground();
  auto* oldScript = old->GetComponent<SkinBackground>();
  equipment.EquipItem("skin", SkinWithBackground("Plain", false));
  EXPECT_EQ(oldScript->Adapter(), nullptr);
  EXPECT_TRUE(old->IsPendingDestroy());
  EXPECT_EQ(loader.CurrentBackground()->name(), "Plain");
  EXPECT_EQ(audio.seen, (std::vector<std::string>{"play BGM loop single bgm", "stop BGM"}));

  // Leaving the game scene stops the music.
  audio.seen.clear();
  loader.gameObject().SetActive(false);
  EXPECT_EQ(audio.seen, (std::vector<std::string>{"stop BGM"}));
}

}  // namespace
