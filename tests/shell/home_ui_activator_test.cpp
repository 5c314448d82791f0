// The home's canvas around a game: hidden while the game is open, back when it
// closes, on the screen the closed game's mode leads to.
#include <gtest/gtest.h>

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "shell/boot/HomeUIActivator.h"
#include "tests/framework/ui_test_support.h"

namespace {

TEST(HomeUIActivatorTest, AClosedGameLeadsToItsModesScreenAndOtherModesKeepTheScreen) {
  struct Case {
    zolt::GameMode mode;
    const char* screen;
  } cases[] = {{zolt::GameMode::Normal, "home"},
               {zolt::GameMode::Number, "daily_challenge"},
               {zolt::GameMode::Timer, "statistics"}};
  for (const Case& c : cases) {
    zolt::GamePlacementStack::Clear();
    zolt::GamePlacementStack::Push(zolt::GamePlacementStack::Placement::HOME);
    uitest::UiRig rig;
    for (const char* id : {"home", "daily_challenge", "statistics"}) rig.AddScreen(id);
    rig.root->AddComponent<zolt::HomeUIActivator>();
    rig.Activate();
    rig.frame->ShowScreen("statistics");
    rig.backend.Step();
    zolt::GameCloseEvent close;
    close.gameMode = c.mode;
    zolt::EventBroadcaster::Broadcast(close);
    rig.backend.Step();
    EXPECT_TRUE(rig.root->activeSelf());
    EXPECT_TRUE(rig.frame->IsCurrentScreen(c.screen)) << c.screen;
  }
  zolt::GamePlacementStack::Clear();
}

}  // namespace
