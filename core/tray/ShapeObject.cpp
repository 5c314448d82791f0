/*
 * Carries one tray shape through its life: Initialize resets it for a hand-out, SetShape publishes
 * the form to draw, Update glides it towards its target, and Snap or BreakShape ends it by firing
 * the signals its observers act on. Selection drives scale, sorting order and collider together
 * through one subscription made in Start.
 */
#include "core/tray/ShapeObject.h"

#include <limits>

#include "core/board/BlockObject.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeCollider.h"
#include "core/tray/ShapeObjectBlocks.h"
#include "engine/anim/SmoothDamp.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

ShapeObject::ShapeObject(ShapeCollider& collider, const Equipment* eq) : _collider(&collider), equipment(eq) {}

ShapeObject::~ShapeObject() = default;

int ShapeObject::Id() const { return HasShape() ? GetShape().Id() : -1; }

bool ShapeObject::IsRotatable() const { return HasShape() && GetShape().IsRotatable(); }

void ShapeObject::Awake() { _normalScale = transform().localScale().x; }

void ShapeObject::Start() {
  subscriptions_.Add(_selected.Skip(1).Subscribe([this](bool selected) {
    // Finishing the old tween first lets its callback enable the collider before the next line
    // disables it. In the other order the collider could be hit while the new tween runs.
    _scaleTween.Complete();
    _collider->SetEnabled(false);
    transform().SetSiblingIndex(selected ? 10 : 1);
    SetBlocksSortingOrder(selected ? kDraggedSortingOrder : 0);
    _scaleTween = engine::Tween::Scale(transform(), selected ? 1.0f : _normalScale, 0.25f)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete([this] { _collider->SetEnabled(true); });
  }));
  if (equipment && !equipment->IsSlotEmpty("skin")) {
    // The fetch may answer after this object is gone, so its callback checks the token before it
    // writes the member.
    auto alive = LifetimeToken();
    subscriptions_.Add(equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
        [this, alive](const std::shared_ptr<IntegratedSkin>& skin) {
          if (!skin) return;
          skin->FetchBlock([this, alive](const BlockSkin& blocks) {
            if (!alive.IsCancellationRequested()) _blockCount = blocks.BlockCount();
          });
        }));
  }
}

void ShapeObject::Update() {
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 p = engine::SmoothDamp(transform().position(), _targetPosition, _dampingVelocity, 0.035f,
                                            std::numeric_limits<float>::infinity(), dt);
  transform().SetPosition(p);
}

void ShapeObject::OnDisable() {
  _scaleTween.Kill();
  // Its blocks go back to the pool: none may keep the raised order.
  if (_selected.Value()) SetBlocksSortingOrder(0);
}

void ShapeObject::SetBlocksSortingOrder(int order) {
  for (BlockObject* b : GetBlocks())
    for (auto* r : b->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetSortingOrder(order);
}

void ShapeObject::OnDestroy() { onRemovedFromGame_.OnNext(engine::Unit{}); }

void ShapeObject::Initialize() {
  // A tween killed by OnDisable does not get to enable the collider again, so a reused object
  // needs it done here.
  _collider->SetEnabled(true);
  BlockColorIndex = engine::Random::Global().Range(0, _blockCount);
  // The object must already be parented and placed: the target becomes its present position, so it
  // does not glide off to the target of its previous use.
  _targetPosition = transform().position();
  _dampingVelocity = {};
  transform().SetLocalScale({_normalScale, _normalScale, _normalScale});
}

void ShapeObject::ApplyShape(const Shape* shape) {
  // A negative index keeps the colour already chosen. The colour is settled before the
  // notification because laying out the blocks reads it.
  if (shape && shape->ColorIndex() >= 0) BlockColorIndex = shape->ColorIndex();
  // Notifies even for an unchanged pointer: a reused object given its former shape must lay out
  // blocks again, as the holder dropped them on return.
  _myShape.SetValueAndForceNotify(shape);
}

void ShapeObject::SetShape(const Shape* shape) {
  // The previous turned form stays alive until observers have seen the new shape.
  std::unique_ptr<Shape> previous = std::move(ownedShape_);
  ApplyShape(shape);
}

void ShapeObject::SetShape(std::unique_ptr<Shape> owned) {
  std::unique_ptr<Shape> previous = std::move(ownedShape_);
  ownedShape_ = std::move(owned);
  ApplyShape(ownedShape_.get());
}

void ShapeObject::SetTargetPosition(float x, float y) { _targetPosition = {x, y, transform().position().z}; }

void ShapeObject::RestrictColor0() {
  if (BlockColorIndex == 0) BlockColorIndex = 1;
}

void ShapeObject::Rotate() {
  if (!IsRotatable()) return;
  SetShape(GetShape().GetRotatedShape());
}

void ShapeObject::Snap(std::shared_ptr<const SnapMap> cells) {
  // The snap signal goes first so that blocks reach their cells. The return signal makes the
  // holder drop its blocks and their subscriptions.
  _onSnapped.OnNext(cells);
  onRemovedFromGame_.OnNext(engine::Unit{});
  _returnToManager.OnNext(engine::Unit{});
}

std::vector<BlockObject*> ShapeObject::BreakShape() {
  // Copied first because the return signal empties the holder's list. The null map sent next still
  // tells the tray to clear the slot.
  std::vector<BlockObject*> blocks = GetBlocks();
  _returnToManager.OnNext(engine::Unit{});
  _onSnapped.OnNext(nullptr);
  onRemovedFromGame_.OnNext(engine::Unit{});
  return blocks;
}

std::vector<BlockObject*> ShapeObject::GetBlocks() const {
  auto* blocks = gameObject().GetComponentInChildren<ShapeObjectBlocks>(true);
  return blocks ? blocks->Blocks() : std::vector<BlockObject*>{};
}

}  // namespace zolt
