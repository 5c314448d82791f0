// The guidance after the very first game: on the home's next opening the hand
// points at the start button under the dimmer until the button is pressed, and the
// press starts the game although the queue keeps the button off for its pass.
#include <gtest/gtest.h>

#include <memory>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameTemplate.h"
#include "core/records/PlayCounter.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "home/screen/FeatureUnlockInterrupters.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/UIScreenInterruptController.h"
#include "tests/engine/TestSupport.h"

namespace {

// The pointers own nothing. The objects belong to the engine of one case, so each pass of the loop
// starts with a fresh Overlay.
struct Overlay {
  DarkScreen* dark = nullptr;
  engine::UnmaskHole* hole = nullptr;
  FingerPointer* finger = nullptr;
  engine::GameObject* pointer = nullptr;
};

// Builds the dimmer and the hand under the given root. The finger hangs under the pointer object,
// whose active flag tells the test whether the hand is showing.
Overlay BuildOverlay(engine::GameObject& root) {
  Overlay o;
  engine::GameObject& dim = root.AddChild("Dim");
  engine::RectTransform::Ensure(dim).StretchToParent();
  auto& canvas = dim.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  auto& group = dim.AddComponent<engine::CanvasGroup>();
  // The dimmer starts fully transparent, so nothing is darkened before the guidance begins.
  group.alpha = 0;
  dim.AddComponent<engine::Image>();
  o.hole = &dim.AddComponent<engine::UnmaskHole>();
  o.dark = &dim.AddComponent<DarkScreen>();
  o.dark->SetParts(o.hole, &canvas, &group);
  engine::GameObject& hand = root.AddChild("Hand");
  auto& screen = engine::RectTransform::Ensure(hand);
  screen.StretchToParent();
  engine::GameObject& pointer = hand.AddChild("Pointer");
  engine::GameObject& finger = pointer.AddChild("Finger");
  o.finger = &hand.AddComponent<FingerPointer>();
  o.finger->SetParts(&screen, &engine::RectTransform::Ensure(pointer), &engine::RectTransform::Ensure(finger), nullptr);
  o.pointer = &pointer;
  return o;
}

TEST(FirstPlayDone, AfterTheFirstGameItPointsAtTheStartButtonUntilItIsPressed) {
  struct Case {
    const char* name;
    int gameOversBefore;  // finished before this run
    bool guided;
    bool quitWhileGuided = false;
  } cases[] = {{"fresh install", 0, true},
               {"finished a game in an earlier run", 1, false},
               {"the app quits during the guidance", 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the backend, so the folder is still there when the backend is destroyed.
    testsupport::TempDir dir;
    engine::HeadlessBackend backend{{dir.path(), 1}};
    // The counters are reached through static calls, so they are loaded again for each case once
    // its backend exists. Otherwise the games counted in one case could decide the next.
    zolt::PlayCounter::Initialize();  // this data folder's counters
    // These games are counted before the home and its guide are built, which makes them games of
    // an earlier run.
    for (int i = 0; i < c.gameOversBefore; ++i) zolt::PlayCounter::IncreaseGameOverCount();
    zolt::GameStartController starts(nullptr, nullptr);
    int started = 0;
    auto sub = starts.OnStartGame.Subscribe([&](const zolt::GameTemplate&, bool) { ++started; });
    zolt::GameTemplate normal;
    Overlay overlay;
    zolt::FirstPlayDone* guide = nullptr;
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->gameStart = &starts;
    config->playTemplate = &normal;
    // The builder runs when the home scene is built, not here. It fills overlay and guide by
    // reference, so both are null until the scene has loaded.
    config->widgets.push_back([&](zolt::HomeScreen& home) {
      engine::GameObject& root = *home.parts().root;
      overlay = BuildOverlay(root);
      zolt::FirstPlayDone::Parts p;
      p.startButton = home.parts().playButton;
      p.imageTransform = &engine::RectTransform::Ensure(p.startButton->gameObject());
      p.fingerPointer = overlay.finger;
      p.darkScreen = overlay.dark;
      guide = &root.AddChild("FirstPlayDone").AddComponent<zolt::FirstPlayDone>(p);
      // Being in the home's queue is what gives the guide its turn after a reopening. Building the
      // component alone does not enter it there.
      home.Interrupts().AddInterrupter(*guide);
    });
    zolt::HomeScreen::Register(backend.engine(), config);
    backend.engine().LoadScene(zolt::HomeScreen::kSceneName);
    // The scene needs frames to load before Find can return the home and the builder's pointers
    // can be used.
    backend.RunFrames(2);
    zolt::HomeScreen* home = zolt::HomeScreen::Find(backend.engine());
    ASSERT_NE(home, nullptr);
    engine::Button& play = *home->parts().playButton;

    // The game away from home ends with its game-over count.
    home->parts().root->SetActive(false);
    // The count goes up before the payload is filled, so the event carries the new total: 1 after
    // a fresh install, 2 when one game was finished earlier. Only the first of these is guided.
    zolt::PlayCounter::IncreaseGameOverCount();
    zolt::GameCompletePayload payload;
    payload.gameOverCount = zolt::PlayCounter::GameOverCount();
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(payload));
    home->parts().root->SetActive(true);
    // Showing the screen again is the reopening that the guidance waits for.
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
    EXPECT_EQ(guide->ShouldInterrupt(), c.guided);
    backend.RunFrames(90);  // the queue's wait and the guidance's own
    if (!c.guided) {
      EXPECT_FALSE(home->Interrupts().Interrupting());
      EXPECT_FALSE(overlay.pointer->activeSelf());
      continue;
    }
    EXPECT_TRUE(home->Interrupts().Interrupting());
    EXPECT_TRUE(overlay.pointer->activeSelf());
    // The hole follows the start button's own rectangle, so the button stays visible through the
    // dimmer.
    EXPECT_EQ(overlay.hole->target(), play.gameObject().GetComponent<engine::RectTransform>());
    // A further 120 frames without input show that the guidance does not time out.
    backend.RunFrames(120);
    EXPECT_TRUE(home->Interrupts().Interrupting()) << "only the press ends it";
    if (c.quitWhileGuided) {
      // The guide goes before the queue: the queue's pass must not wait for it.
      backend.engine().Destroy(*guide);
      // From here guide points at a destroyed component, so this case has to leave the loop body
      // before the checks that call it again.
      backend.RunFrames(2);
      EXPECT_FALSE(home->Interrupts().Interrupting());
      continue;
    }

    play.Click();
    backend.RunFrames(2);
    // Exactly one start: the press is neither lost to the button being held off nor counted twice.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(overlay.pointer->activeSelf());
    EXPECT_FALSE(home->Interrupts().Interrupting());
    // The end of the pass gives the button back, and the guide does not ask for another turn.
    EXPECT_TRUE(play.enabled());
    EXPECT_FALSE(guide->ShouldInterrupt());
  }
}

}  // namespace
