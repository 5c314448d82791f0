#pragma once
#include <memory>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "home/screen/UIScreenInterrupter.h"

class DarkScreen;
class FingerPointer;
class PopupLayer;
class UIFrame;
namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class CollectionPage;
class CollectionTab;
class IntegratedSkin;
class ItemLockManager;

// The collection half of the theme tour, once per install: a help popup, then the
// tour's skin, then (while it is not owned) the preview's purchase button.
class ThemeTutorialInCollection : public UIScreenInterrupter {
 public:
  static constexpr const char* KEY = "theme_tutorial_done";

  struct Parts {
    CollectionPage* normalPage = nullptr;
    // The tab holding that page: the collection opens on the equipped skin's page,
    // so the tour turns to the skin's page itself. May be null.
    CollectionTab* tab = nullptr;
    std::shared_ptr<IntegratedSkin> woodSkin;
    FingerPointer* fingerPointer = nullptr;  // may be null
    DarkScreen* darkScreen = nullptr;        // may be null
    PopupLayer* popupLayer = nullptr;
    UIFrame* uiFrame = nullptr;
    Korvi::ItemSystem::IInventory* inventory = nullptr;
    ItemLockManager* itemLockManager = nullptr;
    std::string helpPopupId;
  };
  explicit ThemeTutorialInCollection(Parts parts) : _p(std::move(parts)) {}

  bool ShouldInterrupt() override;
  engine::Task<> Interrupt() override;

  // How far the last run got: 0 none, 1 help closed, 2 skin tapped, 3 purchase tapped.
  int Step() const { return _step; }

 private:
  void Point(engine::GameObject& target);
  void StopPointing();
  void Finish();

  Parts _p;
  int _step = 0;
};

}  // namespace zolt
