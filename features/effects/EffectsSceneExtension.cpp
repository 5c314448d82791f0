/*
 * Wires the effects into a game scene in two stages. The particle layer and the merge step need
 * only the scene root, while the score effects also need an effect player and a HUD, and are left
 * out without them. The templates are filled first and moved into a ScoreEffectManager under the
 * HUD. Its initialization is deferred to the play loader's setup when there is a loader, and
 * otherwise happens at once.
 */
#include "features/effects/EffectsSceneExtension.h"

#include "core/effects/InGameEffectPlayer.h"
#include "core/effects/LevelUpEffect.h"
#include "core/effects/LevelUpEffectPlayer.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/scene/BoardPrefabs.h"
#include "core/scene/NormalGameServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "features/effects/EffectTemplates.h"
#include "features/effects/InGameVFXLayer.h"
#include "features/effects/MergeOnLevelUp.h"
#include "features/effects/ScoreEffectManager.h"
#include "framework/audio/AudioClipObjectPlayer.h"

namespace zolt {

void EffectsSceneExtension::Build(GameSceneContext& context) {
  if (!context.root) return;
  context.root->AddChild("VFXLayer").AddComponent<InGameVFXLayer>(EffectTemplates::BlockRemovalParticle());
  // A scene without a "StepProcessors" object simply gets no merge step.
  if (engine::GameObject* steps = context.root->FindChild("StepProcessors"))
    steps->AddChild("MergeOnLevelUp").AddComponent<MergeOnLevelUp>();

  if (!context.effectPlayer || !context.hud) return;
  InGameEffectPlayer& player = *context.effectPlayer;
  player.gameObject().AddComponent<engine::AudioSource>();
  // The banners keep a pointer to this player; it sits on the effect player's object, so that
  // object must outlive the templates and their effects.
  auto& sounds = player.gameObject().AddComponent<Korvi::AudioClipObjectPlayer>();

  ScoreEffectManager::Templates t;
  t.scoreEffect = EffectTemplates::ScorePopup();
  using Type = WowEffect::Type;
  // The order matters to whoever picks by index: the entries go from the plain look to the slam
  // with shake, which the last two share.
  t.wowEffects = {EffectTemplates::Wow("effect_wow_0", Type::Default), EffectTemplates::Wow("effect_wow_1", Type::Slam),
                  EffectTemplates::Wow("effect_wow_2", Type::SlamWithShake),
                  EffectTemplates::Wow("effect_wow_3", Type::SlamWithShake)};
  t.comboEffect = EffectTemplates::Combo();
  const Korvi::AudioClipObject fanfare = BoardPrefabs::Sound("new_best");
  t.newBestEffect = EffectTemplates::Banner("effect_new_best", fanfare, &sounds);
  t.dailyBestEffect = EffectTemplates::Banner("effect_daily_best", fanfare, &sounds);

  engine::GameObject& managerGo = context.hud->AddChild("ScoreEffects");
  auto& canvas = engine::RectTransform::Ensure(managerGo);
  // Anchored to the HUD's corners with no extra size, the canvas fills the HUD and follows its
  // size.
  canvas.SetAnchors({0, 0}, {1, 1});
  canvas.SetSizeDelta({0, 0});
  // The run's switches and equipped skin, unless this extension was given its own.
  NormalGameServices* services = NormalGameServices::Current();
  // The extension's own config wins, then the one from the running services; if neither exists it
  // stays null, which leaves the effects on.
  const InGameConfig* config = _config ? _config : services ? services->config : nullptr;
  // Falls back to the default both when there are no services and when they carry no equipment.
  const Equipment* equipment =
      services && services->equipment ? services->equipment : BoardPrefabs::DefaultEquipment();
  auto& manager =
      managerGo.AddComponent<ScoreEffectManager>(std::move(t), equipment, canvas, player, config);
  auto& levelUps = player.gameObject().AddComponent<LevelUpEffectPlayer>(
      player, LevelUpEffect::Template(BoardPrefabs::Sound("level_up")));
  // The setup runs later and captures both components by reference, so they must still exist
  // whenever the loader calls it.
  if (context.playLoader)
    context.playLoader->AddSetup([&manager, &levelUps](GameEnvironment& env) {
      manager.Initialize();
      // The level bar plays its level-up through the effect queue.
      env.Register<ILevelUpEffectPlayer>(levelUps);
    });
  else
    manager.Initialize();
}

}  // namespace zolt
