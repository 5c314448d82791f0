#pragma once
// Plays the first-game tutorial of a Normal game scene on the headless backend: taps
// through the character's lines and performs each drag the tutorial asks for.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/driver/AutoPlayer.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/TutorialEvents.h"
#include "core/gameflow/GameSaver.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/SettingsStore.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "features/tutorial/TutorialUtility.h"

namespace driver {

struct TutorialSeen {
  std::vector<int> ids;
  void On(const zolt::TutorialEvent& e) { ids.push_back(e.Id); }
};

// Runs until the tutorial hands the game to the ordinary turns; the faults found
// (events out of order, a save during the run, the flag not stored) are printed and
// counted.
template <typename StepFn>
int PlayTutorial(engine::HeadlessBackend& backend, const zolt::NormalGameScene::Parts& p, StepFn&& step,
                 int maxFrames = 60000) {
  TutorialSeen seen;
  zolt::EventBroadcaster::Subscribe<zolt::TutorialEvent>(&seen, &TutorialSeen::On);
  bool completed = false;
  engine::Subscription done = zolt::InGameTutorialHandler::TutorialComplete().Subscribe([&] { completed = true; });
  const auto built = zolt::TutorialSceneExtension::Find(*p.environment->gameObject().scene());
  int faults = 0;
  auto fault = [&](const std::string& what) {
    std::fprintf(stderr, "zolt_driver: tutorial: %s\n", what.c_str());
    ++faults;
  };
  if (!built.handler || !built.utility) {
    fault("the game has no tutorial");
    zolt::EventBroadcaster::Unsubscribe<zolt::TutorialEvent>(&seen, &TutorialSeen::On);
    return faults;
  }
  // Taps go above the board, away from the tray.
  const engine::Vec2 tapAt = Screen(p, p.board->GetPosition({5, 0}) + engine::Vec3{0, 2.5f, 0});
  int frames = 0, drags = 0, savesRefused = 0;
  bool started = false;
  while (frames < maxFrames && (!started || built.handler->DuringTutorial())) {
    started = started || built.handler->DuringTutorial();
    if (const auto& order = built.utility->PendingOrder()) {
      zolt::ShapeObject* shape = p.tray->ShapeObjectsLoaded().at(static_cast<size_t>(order->containerOrder));
      // Let the shapes settle into the tray first.
      for (int i = 0; i < 30; ++i, ++frames) step();
      DragAndDrop(backend, p, Move{shape, order->targetCell}, step);
      ++drags;
      // A save asked for mid-run must be refused.
      if (p.saver && !p.saver->TrySave()) ++savesRefused;
      continue;
    }
    if (started && frames % 20 == 0) {
      backend.PointerDown(tapAt);
      step();
      backend.PointerUp();
    }
    step();
    ++frames;
  }
  zolt::EventBroadcaster::Unsubscribe<zolt::TutorialEvent>(&seen, &TutorialSeen::On);
  if (!completed) fault("it did not complete (" + std::to_string(frames) + " frames)");
  const std::vector<int> want = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  if (seen.ids != want) {
    std::string got;
    for (int id : seen.ids) got += std::to_string(id) + " ";
    fault("steps reported: " + got);
  }
  if (savesRefused != drags) fault("the game was saved during the run");
  if (p.environment->HaveSaveFile()) fault("a save file exists after the run");
  if (engine::Settings::GetInt(zolt::InGameTutorialHandler::kDoneKey, 0) != 1) fault("\"tutorial_done\" is not stored");
  std::printf("tutorial: %d forced drags, steps %zu, %d frames\n", drags, seen.ids.size(), frames);
  return faults;
}

}  // namespace driver
