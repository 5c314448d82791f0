#pragma once
#include <memory>

#include "features/items/ItemController.h"

namespace zolt {

class FactoryCondition;
class ShapeFactory;
class ShapePlaceChecker;
class ShapeObjectPanel;

// Throws the tray away and deals a new set in which every shape fits somewhere on
// the board (that one deal only).
class RerollController : public ItemController {
 public:
  explicit RerollController(Wiring wiring);
  ~RerollController() override;

  std::string ItemName() const override { return "reroll"; }
  int GetDefaultPrice() override;
  int ActionId_Obtain() const override { return 10004; }
  int ActionId_Consume() const override { return 10003; }
  bool CanSaveGame() override { return Available.Value(); }
  bool IsEffective() override { return true; }

 protected:
  void OnInitialize() override;
  void Use() override;

 private:
  bool SomeShapeFits() const;

  std::shared_ptr<FactoryCondition> _allSafeCondition;
  ShapeObjectPanel* _shapeObjectPanel = nullptr;
  ShapeFactory* _shapeFactory = nullptr;
  ShapePlaceChecker* _shapePlaceChecker = nullptr;
};

}  // namespace zolt
