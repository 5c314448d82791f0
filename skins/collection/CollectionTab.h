#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

class TabView;

namespace zolt {

class CollectionItemSelectionHandler;
class CollectionPage;
class Equipment;
class IntegratedSkin;
class ItemPossessionChecker;

// One tab of the collection: its pages and the equipment slot whose item it marks.
class CollectionTab : public engine::Component {
 public:
  CollectionTab(std::string equipmentSlot, std::vector<CollectionPage*> pages, TabView* tabView);
  ~CollectionTab() override;

  void Initialize(ItemPossessionChecker& checker, Equipment* equipment);
  void ShowPageWithItem(const IntegratedSkin* item);
  int GetPageIndexWithItem(const IntegratedSkin* item) const;
  int GetPageIndex(const CollectionPage* page) const;

  CollectionItemSelectionHandler* SelectionHandler() const { return _selectionHandler.get(); }
  const std::vector<CollectionPage*>& CollectionPages() const { return _collectionPages; }
  // The page index last shown through ShowPageWithItem (tests).
  int ShownPage() const { return _shownPage; }

 protected:
  // After the tab view's own start, which switches its first toggle on.
  void Start() override;

 private:
  std::string _equipmentSlot;
  std::vector<CollectionPage*> _collectionPages;
  engine::ComponentRef<TabView> _tabView;
  std::unique_ptr<CollectionItemSelectionHandler> _selectionHandler;
  int _shownPage = -1;
  bool _started = false;
};

}  // namespace zolt
