#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class Button;
class GameObject;
class Image;
class LocalizedText;
}  // namespace engine
class UIMark;

namespace zolt {

class IntegratedSkin;
class ItemLockManager;
class ItemPossessionChecker;

// One cell of a collection page: a skin's thumbnail, whether it is owned, whether
// its rank lock still holds, its new-item badge and the equipped marker.
class CollectionItem : public engine::Component {
 public:
  struct Parts {
    engine::Button* button = nullptr;
    ItemLockManager* itemLockManager = nullptr;
    engine::GameObject* lockOverlay = nullptr;
    engine::LocalizedText* localizedUnlockCondition = nullptr;
    UIMark* uiMark = nullptr;
    engine::GameObject* fetchedGroup = nullptr;
    engine::GameObject* comingSoonGroup = nullptr;
    engine::GameObject* selectedGroup = nullptr;
    engine::Image* thumbnail = nullptr;
    engine::Image* background = nullptr;
    engine::GameObject* nonHolding = nullptr;  // the not-owned overlay
    std::shared_ptr<engine::Sprite> initializedBackgroundSprite;  // once the cell has a skin
  };
  explicit CollectionItem(Parts parts) : _p(parts) {}

  engine::Event<> OnClicked;
  engine::Event<const std::shared_ptr<IntegratedSkin>&> OnInitialized;

  const std::shared_ptr<IntegratedSkin>& Item() const { return _item; }
  const std::string& DirtyMarkId() const { return _dirtyMarkId; }

  void Initialize(ItemPossessionChecker& checker, std::shared_ptr<IntegratedSkin> skin, bool previewable,
                  const std::string& pageId);
  void Select(bool selected);
  // Test and layout views of the overlays.
  bool ShowsNotOwned() const;
  bool ShowsLock() const;
  bool ShowsSelected() const;
  // A tap on the cell.
  void Click() { OnClicked.Invoke(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Parts _p;
  std::shared_ptr<IntegratedSkin> _item;
  std::string _dirtyMarkId;
  bool _itemFetched = false;
  bool _selected = false;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace zolt
