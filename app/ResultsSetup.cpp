#include "app/ResultsSetup.h"

#include <memory>

#include "app/AdsSetup.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "core/result/ResultScreens.h"
#include "core/scene/ModeGameScenes.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {

namespace {

// Stands in for the way home: a finished game that is left starts again.
class GameDoneRestarter : public engine::Component {
 protected:
  void Awake() override {
    sub_ = zolt::InGameQuitController::Instance().OnGameDone.Subscribe([this] { Restart(); });
  }
  void OnDestroy() override { sub_ = {}; }

 private:
  void Restart() {
    const zolt::NormalGameScene::Parts* p = zolt::PlayScenes::Find(*engine::Engine::Current());
    if (!p || !p->environment || !p->environment->Has<zolt::GameOverHandler>()) return;
    zolt::GameOverHandler& h = p->environment->Get<zolt::GameOverHandler>();
    if (auto* normal = dynamic_cast<zolt::NormalGameOverHandler*>(&h)) normal->RestartGame().Forget();
    else if (auto* number = dynamic_cast<zolt::NumberGameOverHandler*>(&h)) number->RestartGame().Forget();
  }
  engine::Subscription sub_;
};

}  // namespace

void SetUpResultScreens(engine::Engine& engine) {
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(
      std::make_unique<zolt::ResultScreens>(AppAdsManager(engine)));
  engine.PersistentScene().CreateObject("ResultHome").AddComponent<GameDoneRestarter>();
}

}  // namespace app
