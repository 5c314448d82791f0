/*
 * Draws a block by turning its state changes into sprites, sorting layers and tweens. A colour
 * index leads to a skin fetch whose reply sets the sprite and the effect colour, and the effect
 * colour is copied back to the block. Special block data overrides the skin until it is cleared.
 * Enabling resets the look left by the last use and plays the appearing animation; disabling kills
 * the tweens.
 */
#include "core/board/BlockRenderer.h"

#include "core/board/BlockObject.h"
#include "core/records/DebugModeSettings.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

const int BlockRenderer::BLOCK_ON_CELL = engine::SortingLayers::Value("BlockOnCell");
const int BlockRenderer::BLOCK_IN_SHAPE = engine::SortingLayers::Value("BlockInShape");

BlockRenderer::BlockRenderer(BlockObject& block, engine::SpriteRenderer& sprite, const Equipment* equipment)
    : _blockObject(&block), _blockSpriteRenderer(&sprite), _equipment(equipment) {}

engine::Transform& BlockRenderer::BlockSpriteRendererTransform() const { return _blockSpriteRenderer->transform(); }

void BlockRenderer::Awake() {
  _blockObject->SetBlockRenderer(this);
  subscriptions_.Add(_blockObject->BlockColorIndex().Subscribe([this](int index) { SetBlockIndex(index); }));
  subscriptions_.Add(_effectColor.Subscribe([this](engine::Color c) { _blockObject->EffectColor = c; }));
  // Skip(1) ignores the current value, so subscribing starts no scale tween; the appearing
  // animation sets the first scale.
  subscriptions_.Add(_blockObject->Selected().Skip(1).Subscribe([this](bool selected) {
    _scaleTween.Kill();
    _scaleTween = engine::Tween::Scale(transform(), selected ? 0.75f : _scaleInObject, 0.3f)
                      .SetEase(engine::Ease::OutCirc);
  }));
  subscriptions_.Add(_blockObject->Placeable().Skip(1).Subscribe([this](bool placeable) {
    _colorTween.Kill();
    engine::SpriteRenderer* s = _blockSpriteRenderer;
    _colorTween = engine::Tween::To<float>(engine::TweenTarget{s, "alpha"}, [s] { return s->color().a; },
                                           [s](float a) { s->SetColor(s->color().WithAlpha(a)); },
                                           placeable ? 1.0f : 0.3f, 0.3f)
                      .SetLink(*this);
  }));
  subscriptions_.Add(_blockObject->OnBoard().Subscribe([this](bool onBoard) {
    // Leaving the board changes no layer here; the next OnEnable chooses it again.
    if (onBoard) SetSortingLayerCellOnBoard();
  }));
  subscriptions_.Add(_blockObject->OnPlacedOnBoard().Subscribe([this](engine::Transform* cell) {
    transform().SetParent(cell->parent(), true);
    _moveTween.Kill();
    _moveTween = engine::Tween::Move(transform(), cell->position(), 0.035f).SetEase(engine::Ease::OutBack);
    BlockSpriteRendererTransform().SetLocalScale({1, 1, 1});
    // While the block is still appearing, _scaleTween holds that animation, and its completion
    // handler lowers the flag. Killing it here would cut the animation short.
    if (!_appearing) {
      _scaleTween.Kill();
      _scaleTween = engine::Tween::Scale(transform(), 1.0f, 0.075f).SetEase(engine::Ease::OutBack);
    }
  }));
  subscriptions_.Add(_blockObject->OnMoveToAnotherCell().Subscribe([this](engine::Transform*) { _scaleTween.Kill(); }));
  subscriptions_.Add(_blockObject->OnReturnToManager().Subscribe([this](engine::Unit) {
    // The special data must go first, or SetBlockIndex would return early and leave the special
    // sprite on a pooled block.
    _specialBlockData.reset();
    SetBlockIndex(_blockObject->BlockColorIndex().Value());
    Reveal();
  }));
}

void BlockRenderer::OnEnable() {
  // A fade cut short when the block went back to the pool does not carry over.
  SetAlpha(_blockObject->Placeable().Value() ? 1.0f : 0.3f);
  // Undoes the removal animation, which leaves the sprite at scale 0 and turned by -180 degrees.
  BlockSpriteRendererTransform().SetLocalScale({1, 1, 1});
  BlockSpriteRendererTransform().SetLocalRotationZ(0);
  if (_blockObject->OnBoard().Value())
    SetSortingLayerCellOnBoard();
  else
    SetSortingLayerInShape();
  PlayAppearingAnim();
}

void BlockRenderer::OnDisable() {
  // Pooled blocks must not finish an animation while they wait.
  _scaleTween.Kill();
  _colorTween.Kill();
  _moveTween.Kill();
  _appearing = false;
}

void BlockRenderer::SetAlpha(float a) { _blockSpriteRenderer->SetColor(_blockSpriteRenderer->color().WithAlpha(a)); }

void BlockRenderer::SetBlockIndex(int index) {
  _blockSubscription.Dispose();
  // Raised before the early returns, so that a fetch still under way for an older index is dropped
  // even when no new one starts.
  ++_skinRequest;
  if (_specialBlockData) return;
  if (!_equipment || _equipment->IsSlotEmpty("skin")) return;
  if (DebugModeSettings::IsDebugMode()) {
    // Follows a skin equipped during the game.
    _blockSubscription = _equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
        [this, index](const std::shared_ptr<IntegratedSkin>&) { ApplyBlockSkin(index); });
    // The subscription applies the skin itself, so falling through would request it a second time.
    return;
  }
  ApplyBlockSkin(index);
}

void BlockRenderer::ApplyBlockSkin(int index) {
  auto skin = _equipment->GetItem<IntegratedSkin>("skin");
  if (!skin) return;
  // Raised here as well, because in debug mode a skin change calls this method again without
  // passing through SetBlockIndex.
  const int request = ++_skinRequest;
  auto alive = LifetimeToken();
  skin->FetchBlock([this, request, alive, index](const BlockSkin& blocks) {
    // The reply may come late: the component may be gone, a newer index or skin requested, or
    // special data set in the meantime.
    if (alive.IsCancellationRequested() || request != _skinRequest || _specialBlockData) return;
    // The alpha belongs to the placeable fade, so a block dimmed to 0.3 stays dimmed when its
    // sprite changes.
    const float a = _blockSpriteRenderer->color().a;
    _blockSpriteRenderer->SetSprite(blocks.GetBlockSprite(index));
    _blockSpriteRenderer->SetColor(engine::Color::White().WithAlpha(a));
    _effectColor.SetValue(blocks.GetBlockEffectColor(index));
  });
}

void BlockRenderer::SetSpecialBlockData(std::optional<SpecialBlockData> data) {
  _blockSubscription.Dispose();
  // Makes a pending skin reply stale, so it cannot replace the special sprite or land after a
  // newer request.
  ++_skinRequest;
  _specialBlockData = std::move(data);
  if (!_specialBlockData) {
    SetBlockIndex(_blockObject->BlockColorIndex().Value());
    return;
  }
  _blockSpriteRenderer->SetSprite(_specialBlockData->sprite);
  _effectColor.SetValue(_specialBlockData->effectColor);
}

void BlockRenderer::SetSortingLayerCellOnBoard() { _blockSpriteRenderer->SetSortingLayerName("BlockOnCell"); }

void BlockRenderer::SetSortingLayerInShape() { _blockSpriteRenderer->SetSortingLayerName("BlockInShape"); }

void BlockRenderer::PlayAppearingAnim() {
  _appearing = true;
  _scaleTween.Kill();
  transform().SetLocalScale({0, 0, 1});
  // Each block draws its own delay, so blocks enabled together pop in slightly apart; one finishes
  // 0.25 to 0.35 s after it starts.
  const float delay = engine::Random::Global().Range(0.0f, 0.1f);
  _scaleTween = engine::Tween::Scale(transform(), _scaleInObject, 0.25f)
                    .SetEase(engine::Ease::OutBack)
                    .SetDelay(delay)
                    .OnComplete([this] { _appearing = false; });
}

void BlockRenderer::PlayRemoveAnimation(float seconds) {
  _scaleTween.Kill();
  engine::Transform& sprite = BlockSpriteRendererTransform();
  // Shrinks and turns the sprite's transform, whereas the appearing and placement tweens scale
  // this component's own. Sharing the _scaleTween handle lets OnDisable stop it too.
  _scaleTween = engine::Tween::Sequence()
                    .Append(engine::Tween::Scale(sprite, 0.0f, seconds))
                    .Join(engine::Tween::LocalRotateZ(sprite, -180.0f, seconds))
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(*this);
}

// Switches off just the sprite renderer, so the subscriptions keep working and the return to the
// manager can reveal the block again.
void BlockRenderer::Hide() { _blockSpriteRenderer->SetEnabled(false); }

void BlockRenderer::Reveal() { _blockSpriteRenderer->SetEnabled(true); }

}  // namespace zolt
