// The game's own sounds through the real play scene and the app's audio player.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/audio/AudioPlayer.h"
#include "tests/core/gameflow_support.h"

namespace {

class GameSounds : public gameflowtest::GameFixture {
 protected:
  void BootWithAudio() {
    Boot();
    engine().PersistentScene().CreateObject("AudioPlayer").AddComponent<zolt::AudioPlayer>();
    Open(true);
  }
  // Effects played so far from the file at path.
  int Count(const std::string& path) {
    int n = 0;
    for (const auto& r : engine().Extension<engine::AudioSystem>().history())
      if (r.path == path && r.group == "SFX") ++n;
    return n;
  }
};

TEST_F(GameSounds, PlacingFailingAndClearingLinesPlayTheirFiles) {
  BootWithAudio();
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_GE(Count("audio/deal.wav"), 1);
  Play(1);
  EXPECT_EQ(Count("audio/place.wav"), 1);

  // A shape dropped below the board slides back.
  zolt::ShapeObject* shape = driver::ChooseMove(p)->shape;
  const engine::Vec2 start = driver::Screen(p, shape->transform().position());
  backend_->PointerDown(start);
  Step();
  backend_->PointerMove(start + engine::Vec2{0, 40});
  Step();
  backend_->PointerUp();
  Frames(5);
  EXPECT_EQ(Count("audio/fail.wav"), 1);
  EXPECT_EQ(Count("audio/place.wav"), 1);

  // Two rows one block short of full: the next fitting shape clears at least one.
  SetBoard({"#########.", "#########.", "..........", "..........", "..........", "..........", "..........",
            "..........", "..........", ".........."});
  int clears = 0;
  for (int i = 0; i < 20 && clears == 0; ++i) {
    Play(1);
    clears = Count("audio/clear_single_a.wav") + Count("audio/clear_single_b.wav") +
             Count("audio/clear_double.wav") + Count("audio/clear_triple.wav");
  }
  EXPECT_GE(clears, 1);
}

}  // namespace
