#pragma once
#include <vector>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace zolt {

class ItemController;

// The game's item controllers: the total of their coin purchases (on which every
// price depends), one notice per use of any of them, and which of them could save
// a game that cannot go on.
class ItemControllerGroup : public engine::Component {
 public:
  // In the order the game-over item offer considers them.
  explicit ItemControllerGroup(std::vector<ItemController*> itemControllers);
  ~ItemControllerGroup() override;

  // Once, by the game loader before a saved game is loaded.
  void Initialize();
  // The available controllers, in list order, that answer CanSaveGame (asked of
  // available ones only).
  std::vector<ItemController*> GetItemControllersCanSaveGame() const;

  engine::ReadOnlyReactiveProperty<int> TotalItemCount() const { return _totalItemCount.AsReadOnly(); }
  engine::Observable<engine::Unit> OnUseItem() const { return _onUseItem.AsObservable(); }
  const std::vector<ItemController*>& ItemControllers() const { return _itemControllers; }

 private:
  engine::ReactiveProperty<int> _totalItemCount{0};
  engine::Subject<engine::Unit> _onUseItem;
  std::vector<ItemController*> _itemControllers;
  engine::CompositeSubscription subscriptions_;
  bool initialized_ = false;
};

}  // namespace zolt
