/*
 * Listens to one item's use notice from Start on and answers each use with two broadcasts, filled
 * from the score, tray, timer and step state read at that moment.
 */
#include "features/items/ItemEventGenerator.h"

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GameStarter.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/records/HighScoreManager.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"
#include "features/items/ItemController.h"

namespace zolt {

void ItemEventGenerator::Start() {
  // The handler below dereferences the item unchecked, so nothing is subscribed without one.
  if (!p_.itemController) return;
  // The lambda captures this; onUse_ holds the subscription so that OnDestroy can end it before
  // the component goes.
  onUse_ = p_.itemController->OnUse.Subscribe([this](UseItemInGameEvent::Type type) {
    UseItemEvent use;
    use.itemName = p_.itemController->Name();
    use.count = p_.itemController->CountUsedThisGame().Value();
    if (p_.scoreController) {
      use.score = p_.scoreController->CurrentScore().Value();
      use.defaultScore = p_.scoreController->DefaultScore();
    }
    if (p_.highScoreManager) use.highScore = p_.highScoreManager->GlobalHighScore().Value();
    if (p_.shapeObjectPanel) use.setCount = p_.shapeObjectPanel->RoundOfSet();
    use.gameMode = GameStarter::GameMode();
    use.templateIdx = GameStarter::TemplateIdx();
    EventBroadcaster::Broadcast(use);

    // Sent second, and the only one of the two that carries how the use was paid.
    UseItemInGameEvent inGame;
    inGame.itemName = p_.itemController->Name();
    inGame.type = type;
    inGame.timeSpent = PlayTimer::Timer;
    inGame.step = p_.stepCounter ? p_.stepCounter->StepCount() : 0;
    EventBroadcaster::Broadcast(inGame);
  });
}

}  // namespace zolt
