/*
 * Plays coin blocks in a running game and checks what the player sees and hears: the countdown
 * overlay, the level-up rays, the effect text, the sounds and the coin flying to the counter. Each
 * test opens a game, fills row 9 except for its last cell and gets coins onto that row. A dot
 * dropped in the gap then clears the row, while one in the far corner only uses up a turn. Time
 * moves by hand, in frames of about 1/60 s.
 */
#include <gtest/gtest.h>

#include "core/board/BlockRenderer.h"
#include "core/events/AudioEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "features/coinblocks/CoinBlockEffector.h"
#include "features/coinblocks/CoinBlockObject.h"
#include "features/coinblocks/CoinBlockObjectViewer.h"
#include "features/coinblocks/CoinBlockRemovedEffect.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "tests/features/coinblocks_support.h"

namespace {

using coinstest::CoinGame;
using zolt::BlockObject;
using zolt::CoinBlockObject;
using zolt::EventBroadcaster;

// Row y = 9 is filled from x = 0 to 8, so a dot at {9, 9} completes it and a dot at {0, 0}
// completes nothing.
const std::vector<std::string> kRowNineAlmostFull = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "#########."};

struct Sounds {
  Sounds() { EventBroadcaster::Subscribe<zolt::PlayAudioEvent>(this, &Sounds::On); }
  ~Sounds() { EventBroadcaster::Unsubscribe<zolt::PlayAudioEvent>(this, &Sounds::On); }
  void On(const zolt::PlayAudioEvent& e) { played.push_back(e.audioClipObject); }
  // Compares clip pointers with the library's entry for the id. An id the library does not hold
  // gives false as well.
  bool Played(const char* id) const {
    const auto* clip = Korvi::AudioClipLibrary::Default().Find(id);
    return clip && std::find(played.begin(), played.end(), clip) != played.end();
  }
  std::vector<const Korvi::AudioClipObject*> played;
};

class CoinView : public CoinGame {
 protected:
  zolt::CoinBlockObjectViewer& Viewer() {
    return *p.environment->gameObject().GetComponentInChildren<zolt::CoinBlockObjectViewer>(true);
  }
  CoinBlockObject* Overlay(int x, int y) { return Viewer().OverlayOf(BlockAt(x, y)); }
  bool PictureShown(int x, int y) { return BlockAt(x, y)->GetBlockRenderer()->BlockSprite().enabled(); }
  std::vector<zolt::CoinBlockRemovedEffect*> TextEffects() {
    return p.environment->gameObject().GetComponentsInChildren<zolt::CoinBlockRemovedEffect>();
  }
};

TEST_F(CoinView, LoadedCoinShowsItsCountdownAtOnceAndTurnsItOverWhenItDrops) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  Sounds sounds;
  SetCoins({{{3, 9}, 2}});
  CoinBlockObject* overlay = Overlay(3, 9);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Viewer().RaysInFlight(), 0);
  EXPECT_EQ(overlay->CountdownText().text(), "2");  // written, not turned
  EXPECT_FALSE(overlay->WarningShown());
  EXPECT_FALSE(PictureShown(3, 9));
  EXPECT_TRUE(sounds.Played("coin_block_shown"));

  PlaceDot({0, 0});
  EXPECT_EQ(overlay->CurrentTimer(), 1);
  // The warning belongs to the last count: it is off at 2 and on at 1, right with the drop, before
  // the number turns.
  EXPECT_TRUE(overlay->WarningShown());
  EXPECT_EQ(overlay->CountdownText().text(), "2");  // turning over: the new number shows halfway
  Frames(30);
  EXPECT_EQ(overlay->CountdownText().text(), "1");
}

TEST_F(CoinView, LevelUpCoinGetsItsOverlayWhenTheRayArrives) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  Manager().MakeBlocksToCoinBlock(2);
  ASSERT_EQ(Manager().CoinBlocks().size(), 2u);
  EXPECT_EQ(Viewer().OverlayCount(), 0u);
  EXPECT_EQ(Viewer().RaysInFlight(), 2);
  // One of them is cleared while its ray is on the way.
  BlockObject* cleared = Manager().CoinBlocks()[0];
  BlockObject* kept = Manager().CoinBlocks()[1];
  cleared->Remove(BlockObject::RemoveType::PlayerAction);
  Frames(70);  // rays take at most 1 s
  EXPECT_EQ(Viewer().RaysInFlight(), 0);
  // A ray whose block has gone ends without making an overlay, so two rays leave one overlay.
  EXPECT_EQ(Viewer().OverlayOf(cleared), nullptr);
  ASSERT_NE(Viewer().OverlayOf(kept), nullptr);
  EXPECT_EQ(Viewer().OverlayOf(kept)->CountdownText().text(), "8");
  EXPECT_EQ(Viewer().OverlayCount(), 1u);
}

TEST_F(CoinView, JustInTimeClearShowsWowAndItsOwnSoundThenTheOverlayGoesBack) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{3, 9}, 1}});
  Sounds sounds;
  // Fills the gap while the coin's count is 1, so the row clears on the last turn. With the dot at
  // {0, 0} the same coin runs out instead, as in the next test.
  PlaceDot({9, 9});
  Frames(45);  // the block's removal sequence starts (0.4 s from the placed cell), then 100 ms
  auto texts = TextEffects();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Label().text(), "<size=4><color=#FE4851>  WOW!</color></size>\n+20");
  EXPECT_TRUE(sounds.Played("coin_block_clear_just"));
  EXPECT_FALSE(sounds.Played("coin_block_clear"));
  Frames(150);  // the block is back in its pool, the text effect gone
  EXPECT_EQ(Viewer().OverlayCount(), 0u);
  EXPECT_TRUE(TextEffects().empty());
}

TEST_F(CoinView, CoinThatRunsOutShrinksAwayAndGivesTheBlockItsPictureBack) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{3, 9}, 1}});
  // Kept because the lookup by block gives null as soon as the coin runs out, while the object
  // itself is switched off only after it has shrunk.
  CoinBlockObject* overlay = Overlay(3, 9);
  ASSERT_NE(overlay, nullptr);
  Sounds sounds;
  PlaceDot({0, 0});
  EXPECT_EQ(Overlay(3, 9), nullptr);
  EXPECT_TRUE(PictureShown(3, 9));
  EXPECT_TRUE(sounds.Played("coin_block_run_out"));
  Frames(40);
  EXPECT_FALSE(overlay->gameObject().activeSelf());  // back in the pool

  // The same block can carry a coin again, with an overlay of its own.
  SetCoins({{{3, 9}, 0}});
  // A timer of 0 passed to SetCoins comes out as 8, the number a level-up coin also starts with.
  ASSERT_NE(Overlay(3, 9), nullptr);
  EXPECT_EQ(Overlay(3, 9)->CountdownText().text(), "8");
}

TEST_F(CoinView, ClearedCoinFliesIntoTheGameScreensCoinCounter) {
  OpenCoins(true, 11, /*withItems=*/true);
  CounterText* counter = p.environment->gameObject().GetComponentInChildren<CounterText>(true);
  ASSERT_NE(counter, nullptr);
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{3, 9}, 4}});
  Frames(5);
  const int shown = counter->TargetNumber();
  PlaceDot({9, 9});
  EXPECT_EQ(counter->TargetNumber(), shown);  // paid, but the coin has not landed yet
  Frames(40);
  auto* icons = TransportableImageController::Instance();
  ASSERT_NE(icons, nullptr);
  // With the 40 frames above this makes 130, about 2.2 s. The coin needs 1.5 s: 0.4 s until the
  // removal starts, then the pop-up and the flight.
  Frames(90);  // pop-up 0.4 s and flight 0.7 s
  EXPECT_EQ(counter->TargetNumber(), shown + 10);
  EXPECT_EQ(icons->IdleIconCount(), 1u);  // the coin went back to its pool
}

}  // namespace
