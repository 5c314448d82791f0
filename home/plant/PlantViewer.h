#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/ComponentRef.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/plant/PlantData.h"

namespace zolt {

class ParticleCollisionCallbackHandler;
class PlantWitherIndex;

// Draws the plant: one picture per growth level, its name, a balloon with its
// mood, and how withered it looks. Watering, growth and mood changes animate;
// growth and mood wait behind a falling water drop so they play in order.
class PlantViewer : public engine::Component {
 public:
  // Builds a level's plant under parent (scale and position are the viewer's);
  // the result carries a PlantWitherIndex and a child "CoinPoint".
  using LevelTemplate = std::function<engine::GameObject&(engine::GameObject& parent, int level)>;

  struct Parts {
    engine::Text* nameText = nullptr;
    engine::GameObject* plantParent = nullptr;
    std::shared_ptr<engine::Material> plantMaterial;  // "Lighter" brightens it
    engine::ParticleSystem* waterParticleSystem = nullptr;
    ParticleCollisionCallbackHandler* waterCollision = nullptr;
    engine::GameObject* recoveringParticleSystem = nullptr;
    engine::GameObject* perfectParticleSystem = nullptr;
    engine::GameObject* stateBalloon = nullptr;
    engine::Image* stateFace = nullptr;
    engine::Text* stateText = nullptr;
    LevelTemplate levelTemplate;
    std::function<void(const std::string&)> playSound;  // "water_drop", "growth"; may be null
  };

  static float GetWitherValue(PlantState state);

  explicit PlantViewer(Parts parts);

  void ViewImmediately(const PlantData& plantData);
  void LoadPlantObject(int level);
  void PlayWither(PlantState state);
  engine::TweenHandle ShowStateBalloon(PlantState state);
  void ChangeState(PlantState from, PlantState to);
  void ChangeGrowthLevel(int level);
  void ShowNewPlant();
  void PlayWaterAnimation();
  void PlaySequence(std::function<void()> starter);
  void FlushSequences();

  const PlantData& shownData() const { return _plantData; }
  engine::GameObject* currentPlantObject() const { return _currentPlantObject; }
  PlantWitherIndex* witherIndex() const { return _plantWitherIndex; }
  bool isWaterAnimationPlaying() const { return _isWaterAnimationPlaying; }
  size_t queuedSequences() const { return _sequenceBuffer.size(); }

  engine::Subject<engine::GameObject*> OnPlantGrowSequenceDone;
  engine::Subject<engine::Unit> OnWaterAnimationDone;
  engine::Subject<PlantState> OnPlantStateTransitionDone;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnDropLanded();
  void SetLighter(float v);
  float Lighter() const;
  engine::TweenHandle LighterTo(float v, float seconds);
  void ShowMoodParticles(PlantState state);

  Parts parts_;
  // The drop may sit on another object, gone first when the world closes.
  engine::ComponentRef<engine::ParticleSystem> waterParticles_;
  PlantData _plantData;
  engine::GameObject* _currentPlantObject = nullptr;
  PlantWitherIndex* _plantWitherIndex = nullptr;
  bool _isWaterAnimationPlaying = false;
  std::deque<std::function<void()>> _sequenceBuffer;
  engine::TweenHandle _stateTween;
  engine::TweenHandle _witherTween;
  engine::Subscription _dropLanded;
  int _lighterProperty = 0;
};

}  // namespace zolt
