#pragma once
#include <string>

#include "core/environment/IResetWithEnvironment.h"
#include "core/events/EconomyEvents.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "framework/records/RecordBoolProperty.h"
#include "framework/save/ISaveable.h"

#include <memory>

namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class IInventory;
class IItem;
}  // namespace Korvi::ItemSystem

namespace zolt {

// One in-game item: whether it can be used now, its coin price, the payment of a
// use (stock first, else coins), the per-game count of coin purchases with its
// record, and the notice of each use. Derived items say what the item does.
class ItemController : public engine::Component, public Korvi::Save::ISaveable, public IResetWithEnvironment {
 public:
  static constexpr const char* KEY_COUNTER = "counter";

  // What the scene hands every item; all four must outlive the controller.
  struct Wiring {
    Korvi::Currency::CurrencyManager* currencyManager = nullptr;
    const Korvi::Currency::ICurrencyType* coin = nullptr;
    Korvi::ItemSystem::IInventory* inventory = nullptr;
    const Korvi::ItemSystem::IItem* item = nullptr;
  };

  explicit ItemController(Wiring wiring);
  ~ItemController() override;

  // Raised after every successful use with the way it was paid.
  engine::Event<UseItemInGameEvent::Type> OnUse;
  // The player can use the item now: stock above 0, or coins to pay its cost.
  engine::ReactiveProperty<bool> Available{false};

  // Called once by the group with its running total of coin purchases.
  void Initialize(engine::ReadOnlyReactiveProperty<int> totalItemCount);
  // The player's request; success shows on OnUse.
  void TryUseItem();
  // 0 until the item was first bought with coins, then the default price doubled
  // per purchase counted (saturating at the largest int).
  int GetCost(int count) const;

  engine::ReadOnlyReactiveProperty<int> CountUsedThisGame() const { return _counter.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<int> ItemStock() const { return _itemStock.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<int> Cost() const { return _cost.AsReadOnly(); }
  const std::string& Name() const;
  int DefaultPrice() const { return _defaultPrice; }
  bool HaveUsedOnce() const { return _haveUsedOnce && _haveUsedOnce->Value(); }

  std::string Key() const override { return "item_" + ItemName(); }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;
  void OnEnvironmentReset() override;

  virtual std::string ItemName() const = 0;
  virtual int GetDefaultPrice() = 0;
  virtual int ActionId_Obtain() const = 0;
  virtual int ActionId_Consume() const = 0;
  // Asked only while the item is available.
  virtual bool CanSaveGame() = 0;
  virtual bool IsEffective() = 0;

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void Use() = 0;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  Korvi::Currency::CurrencyManager* currencyManager() const { return _currencyManager; }
  Korvi::ItemSystem::IInventory* inventory() const { return _inventory; }

 private:
  void UpdateAvailable();

  const Korvi::Currency::ICurrencyType* _coin;
  Korvi::Currency::CurrencyManager* _currencyManager;
  Korvi::ItemSystem::IInventory* _inventory;
  const Korvi::ItemSystem::IItem* _item;
  engine::ReactiveProperty<int> _counter{0};
  engine::ReactiveProperty<int> _itemStock{0};
  engine::ReactiveProperty<int> _cost{0};
  std::unique_ptr<Korvi::RecordBoolProperty> _haveUsedOnce;
  int _defaultPrice = 0;
  engine::CompositeSubscription costWatch_;     // with the controller
  engine::CompositeSubscription managerWatch_;  // from the first frame until disabled
};

}  // namespace zolt
