/*
 * Declares the collection screen, which works on parts handed to it as raw pointers and owns only
 * its badge manager. Initialize has to run before the badge manager exists; until then
 * DirtyManager answers null.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "framework/ui/frame/UIScreen.h"

namespace zolt {

class CollectionDirtyManager;
class CollectionTab;
class Equipment;
class ItemLockManager;
class ItemPossessionChecker;
class SkinPreviewOpener;

// The screen "collection": every skin as a cell on the pages of its tabs, the
// equipped one marked and new ones badged; a tapped skin opens its preview.
class Collection : public UIScreen {
 public:
  static constexpr const char* kScreenId = "collection";

  // Pointers may be null, and Initialize skips the wiring that needs a missing one. Without
  // itemPossessionChecker neither the tabs nor the badges are set up.
  struct Parts {
    SkinPreviewOpener* skinPreviewOpener = nullptr;
    Equipment* equipment = nullptr;
    std::vector<CollectionTab*> collectionTabs;
    ItemPossessionChecker* itemPossessionChecker = nullptr;
    ItemLockManager* itemLockManager = nullptr;
  };
  explicit Collection(Parts parts);
  ~Collection() override;

  static engine::Event<>& CollectionOpen();
  static engine::Event<>& CollectionClosed();

  void Initialize() override;
  void Open();
  void Close();
  bool IsOpen() const { return _canvasEnabled; }
  void SetPriorityPage(CollectionTab* tab, int pageNum, int priority);

  const std::vector<CollectionTab*>& Tabs() const { return _p.collectionTabs; }
  CollectionDirtyManager* DirtyManager() const { return _collectionDirtyManager.get(); }

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  Parts _p;
  std::unique_ptr<CollectionDirtyManager> _collectionDirtyManager;
  CollectionTab* _priorTab = nullptr;
  int _priorPageIdx = 0;
  // Starts below the -1 that Initialize passes, so that first request is accepted.
  int _currentPriority = -10;
  bool _canvasEnabled = false;
  // Makes a repeated Initialize do nothing, which would otherwise wire the tabs again and replace
  // the badge manager.
  bool _initialized = false;
};

}  // namespace zolt
