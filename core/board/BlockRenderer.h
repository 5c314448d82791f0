#pragma once
#include <memory>
#include <optional>

#include "core/board/SpecialBlockData.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace zolt {

class BlockObject;
class Equipment;

// Draws a block with the equipped skin's sprite for its colour index, and animates
// selection, fading, settling on a cell, appearing and removal.
class BlockRenderer : public engine::Component {
 public:
  static const int BLOCK_ON_CELL;
  static const int BLOCK_IN_SHAPE;

  // equipment may be null: the block then keeps a plain sprite.
  BlockRenderer(BlockObject& block, engine::SpriteRenderer& sprite, const Equipment* equipment);

  engine::ReadOnlyReactiveProperty<engine::Color> EffectColor() const { return _effectColor.AsReadOnly(); }
  engine::Transform& BlockSpriteRendererTransform() const;
  engine::SpriteRenderer& BlockSprite() const { return *_blockSpriteRenderer; }

  void SetBlockIndex(int index);
  void SetSpecialBlockData(std::optional<SpecialBlockData> data);
  void SetSortingLayerCellOnBoard();
  void SetSortingLayerInShape();
  void PlayAppearingAnim();
  void PlayRemoveAnimation(float seconds);
  void Hide();
  void Reveal();
  bool Appearing() const { return _appearing; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyBlockSkin(int index);
  void SetAlpha(float a);

  BlockObject* _blockObject;
  engine::SpriteRenderer* _blockSpriteRenderer;
  const Equipment* _equipment;
  engine::ReactiveProperty<engine::Color> _effectColor{engine::Color::White()};
  // Bumped whenever the current skin request is dropped, so a late answer is ignored.
  int _skinRequest = 0;
  engine::Subscription _blockSubscription;
  std::optional<SpecialBlockData> _specialBlockData;
  bool _appearing = false;
  float _scaleInObject = 1;
  engine::TweenHandle _scaleTween;
  engine::TweenHandle _colorTween;
  engine::TweenHandle _moveTween;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt
