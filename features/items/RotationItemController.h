#pragma once
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/reactive/CompositeSubscription.h"
#include "features/items/ItemController.h"

namespace zolt {

class ShapeObject;
class ShapeObjectPanel;
class ShapePlaceChecker;
class ShapePlacerInput;
class ShapeRotationIndicator;

// Puts the tray's rotatable shapes into rotation mode: each tap on one of them
// turns it, for free, until it is placed or destroyed.
class RotationItemController : public ItemController {
 public:
  // Makes a marker as a child of the shape's object (may return null).
  using IndicatorTemplate = std::function<ShapeRotationIndicator*(ShapeObject&)>;

  RotationItemController(Wiring wiring, ShapePlacerInput& shapePlacerInput, ShapeObjectPanel& shapeObjectPanel,
                         IndicatorTemplate indicatorTemplate = {});
  ~RotationItemController() override;

  std::string ItemName() const override { return "rotation"; }
  // The reroll's remote price: the rotation has no key of its own.
  int GetDefaultPrice() override;
  int ActionId_Obtain() const override { return 10006; }
  int ActionId_Consume() const override { return 10005; }
  bool CanSaveGame() override;
  bool IsEffective() override;

  bool InRotationMode(const ShapeObject* shape) const { return _rotatableShapeObjects.contains(shape); }
  size_t RotatableCount() const { return _rotatableShapeObjects.size(); }

 protected:
  void OnInitialize() override;
  void Use() override;

 private:
  void Leave(ShapeObject* shape);
  bool SomeTrayShapeRotatable() const;

  ShapePlacerInput* _shapePlacerInput;
  ShapeObjectPanel* _shapeObjectPanel;
  IndicatorTemplate _indicatorTemplate;
  std::unordered_set<const ShapeObject*> _rotatableShapeObjects;
  std::unordered_map<const ShapeObject*, engine::Subscription> leaveWatch_;
  ShapePlaceChecker* _shapePlaceChecker = nullptr;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt
