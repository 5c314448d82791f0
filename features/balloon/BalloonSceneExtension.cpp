/*
 * Adds the balloon feature to a game scene while the scene is being built. Build registers the
 * reward popup on the UI frame under the id the generator later opens it by, makes sure the fly-to
 * controllers exist, and creates the generator with its reward table. The generator then stays
 * idle until the play loader runs the setup added here, which hands it the level controller of the
 * loaded game.
 */
#include "features/balloon/BalloonSceneExtension.h"

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/InGameLevelController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/balloon/SurpriseRewardBalloon.h"
#include "features/balloon/SurpriseRewardGenerator.h"
#include "features/balloon/SurpriseRewardPopup.h"
#include "features/items/ItemSceneExtension.h"
#include "features/ui/GameUIFrame.h"
#include "framework/economy/items/Inventory.h"
#include "framework/ui/transport/TransportableImage.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportable.h"

namespace zolt {

namespace {
// The balloons fly a little above the board, in front of it.
constexpr engine::Vec3 kGeneratorPosition{0, 3, -1};

// The prefab's build function wires both parts into TransportableImage, so each instance refers to
// its own image and transportable.
engine::Prefab FlyingImage() {
  return engine::Prefab("FlyingImage", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go);
    auto& image = go.AddComponent<engine::Image>();
    auto& transportable = go.AddComponent<UITransportable>();
    go.AddComponent<TransportableImage>().SetParts(&transportable, &image);
  });
}

// The fly-to controllers on the game screen, unless another feature made them.
void EnsureFlightControllers(engine::GameObject& hud) {
  // Each controller is checked separately, so a scene that has just one of them gains the other
  // without a duplicate.
  if (!UITransportController::Instance()) {
    engine::GameObject& flight = hud.AddChild("Flight");
    engine::RectTransform::Ensure(flight).StretchToParent();
    flight.AddComponent<UITransportController>();
  }
  if (!TransportableImageController::Instance()) {
    engine::GameObject& pool = hud.AddChild("FlyingImagePool");
    engine::RectTransform::Ensure(pool).StretchToParent();
    engine::GameObject& icons = hud.AddChild("FlyingImages");
    engine::RectTransform::Ensure(icons).StretchToParent();
    icons.AddComponent<TransportableImageController>().SetParts(FlyingImage(), &pool);
  }
}
}  // namespace

void BalloonSceneExtension::Build(GameSceneContext& context) {
  // These checks come before anything is created, so a scene that fails one is left untouched.
  if (!ItemSceneExtension::ModeHasItems(context.mode) || !context.root || !context.hud || !context.playLoader ||
      rewards_.empty())
    return;
  NormalGameServices* services = NormalGameServices::Current();
  GameUIFrame& ui = GameUIFrame::Ensure(*context.root);
  ui.AddPopup(SurpriseRewardPopup::kId,
              SurpriseRewardPopup::DefaultTemplate(adsManager_, services ? services->inventory.get() : nullptr));
  EnsureFlightControllers(*context.hud);

  SurpriseRewardGenerator::Parts parts;
  parts.uiFrame = &ui.Frame();
  parts.rewardBalloonPrefab = SurpriseRewardBalloon::DefaultTemplate();
  parts.camera = context.camera;
  // Copied rather than moved, so the extension keeps its table for another Build.
  parts.surpriseRewards = rewards_;
  engine::GameObject& go = context.root->AddChild("SurpriseRewards");
  go.transform().SetLocalPosition(kGeneratorPosition);
  auto& generator = go.AddComponent<SurpriseRewardGenerator>(std::move(parts));
  // The lambda holds a plain reference, so the setup must not run once the generator is destroyed.
  // An environment without a level controller skips Initialize, and no level-up then sends a
  // balloon.
  context.playLoader->AddSetup([&generator](GameEnvironment& env) {
    if (env.Has<InGameLevelController>()) generator.Initialize(env.Get<InGameLevelController>());
  });
}

}  // namespace zolt
