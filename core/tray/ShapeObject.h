#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

class BlockCell;
class BlockObject;
class Equipment;
class Shape;
class ShapeCollider;
class ShapeObjectBlocks;

// One draggable shape in a tray slot: its shape, colour, selection and placeable
// state, and the signals that tell the tray, the blocks and the pool it has left.
class ShapeObject : public engine::Component {
 public:
  // Each shape coordinate with the board cell it lands on (null off the board), in
  // the shape's coordinate order.
  using SnapMap = std::vector<std::pair<engine::Vec2Int, BlockCell*>>;
  // The sorting order of the blocks of the shape being dragged, within their layer:
  // above the other tray shapes (the board's layers are below theirs).
  static constexpr int kDraggedSortingOrder = 10;

  // equipment may be null (three colours then).
  ShapeObject(ShapeCollider& collider, const Equipment* equipment);
  ~ShapeObject() override;

  engine::ReadOnlyReactiveProperty<const Shape*> ShapeProperty() const { return _myShape.AsReadOnly(); }
  const Shape& GetShape() const { return *_myShape.Value(); }
  bool HasShape() const { return _myShape.Value() != nullptr; }
  int Id() const;
  bool IsRotatable() const;

  int BlockColorIndex = 0;
  bool Interactable = true;
  bool InRotationMode = false;
  engine::Transform* PivotBlock = nullptr;

  engine::ReadOnlyReactiveProperty<bool> Selected() const { return _selected.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<bool> Placeable() const { return _placeable.AsReadOnly(); }
  // Null for a broken shape.
  engine::Observable<std::shared_ptr<const SnapMap>> OnSnapped() const { return _onSnapped.AsObservable(); }
  engine::Observable<engine::Unit> ReturnToManager() const { return _returnToManager.AsObservable(); }
  // The shape snapped, broke, or its object was destroyed.
  engine::Observable<engine::Unit> OnRemovedFromGame() const { return onRemovedFromGame_.AsObservable(); }

  void Initialize();
  // A catalogue shape (shared, read-only) or a turned form this object keeps.
  void SetShape(const Shape* shape);
  void SetShape(std::unique_ptr<Shape> owned);
  void Select() { _selected.SetValue(true); }
  void Unselect() { _selected.SetValue(false); }
  void SetPlaceable(bool placeable) { _placeable.SetValue(placeable); }
  void SetTargetPosition(float x, float y);
  engine::Vec3 TargetPosition() const { return _targetPosition; }
  void SetRotationMode(bool on) { InRotationMode = on; }
  void RestrictColor0();
  void Rotate();
  void Snap(std::shared_ptr<const SnapMap> cells);
  std::vector<BlockObject*> BreakShape();
  std::vector<BlockObject*> GetBlocks() const;

  int BlockCount() const { return _blockCount; }
  float NormalScale() const { return _normalScale; }
  ShapeCollider& Collider() const { return *_collider; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyShape(const Shape* shape);
  void SetBlocksSortingOrder(int order);

  engine::ReactiveProperty<const Shape*> _myShape{nullptr};
  std::unique_ptr<Shape> ownedShape_;
  engine::ReactiveProperty<bool> _selected{false};
  engine::ReactiveProperty<bool> _placeable{true};
  engine::Subject<std::shared_ptr<const SnapMap>> _onSnapped;
  engine::Subject<engine::Unit> _returnToManager;
  engine::Subject<engine::Unit> onRemovedFromGame_;
  engine::Vec3 _targetPosition;
  engine::Vec3 _dampingVelocity;
  engine::TweenHandle _scaleTween;
  float _normalScale = 1;
  ShapeCollider* _collider;
  const Equipment* equipment;
  int _blockCount = 3;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt
