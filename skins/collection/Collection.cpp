/*
 * Runs the collection screen. Initialize wires the tabs, the preview opener and the badge manager
 * once; Open then turns to the page of the equipped skin and announces the opening. The open flag
 * is more than display state: the badge manager reads it through IsOpen to decide whether a newly
 * owned skin gets a mark.
 */
#include "skins/collection/Collection.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "skins/collection/CollectionDirtyManager.h"
#include "skins/collection/CollectionTab.h"
#include "skins/collection/SkinPreviewOpener.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

Collection::Collection(Parts parts) : _p(std::move(parts)) { SetId(kScreenId); }
// Defined here, where CollectionDirtyManager is a complete type, as the unique_ptr member needs to
// delete it.
Collection::~Collection() = default;

// One event shared by all instances, created on first use.
engine::Event<>& Collection::CollectionOpen() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& Collection::CollectionClosed() {
  static engine::Event<> e;
  return e;
}

void Collection::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Tabs come first: the badge manager made below walks their cells in its constructor and skips
  // any without a skin.
  for (CollectionTab* tab : _p.collectionTabs)
    if (tab && _p.itemPossessionChecker) tab->Initialize(*_p.itemPossessionChecker, _p.equipment);
  if (_p.skinPreviewOpener && !_p.collectionTabs.empty() && _p.collectionTabs.front())
    _p.skinPreviewOpener->Initialize(_p.collectionTabs.front()->SelectionHandler());
  if (!_p.collectionTabs.empty()) SetPriorityPage(_p.collectionTabs.front(), 0, -1);
  if (_p.itemPossessionChecker)
    _collectionDirtyManager = std::make_unique<CollectionDirtyManager>(*this, _p.collectionTabs,
                                                                       *_p.itemPossessionChecker, _p.itemLockManager);
  _canvasEnabled = false;
}

void Collection::SetPriorityPage(CollectionTab* tab, int pageNum, int priority) {
  // An equal priority replaces the stored page, a lower one is ignored: after 5, a request with 3
  // is dropped, until Open resets the level to -1.
  if (priority < _currentPriority) return;
  _priorTab = tab;
  _priorPageIdx = pageNum;
  _currentPriority = priority;
  engine::Log::Info("Collection :: Priority Page Set - {0}, {1}", tab ? tab->gameObject().name() : std::string(),
                    pageNum);
}

void Collection::OpenImpl(const UIPropertiesPtr& /*properties*/) {
  if (_canvasEnabled) return;
  Open();
}

void Collection::Open() {
  // Set before the event, so listeners already see IsOpen as true.
  _canvasEnabled = true;
  if (!_p.collectionTabs.empty() && _p.collectionTabs.front() && _p.equipment && !_p.equipment->IsSlotEmpty("skin")) {
    auto skin = _p.equipment->GetItem<IntegratedSkin>("skin");
    _p.collectionTabs.front()->ShowPageWithItem(skin.get());
  }
  _currentPriority = -1;
  CollectionOpen().Invoke();
}

void Collection::Close() { UIFrameComponent::Close(); }

void Collection::CloseImpl() {
  _canvasEnabled = false;
  CollectionClosed().Invoke();
}

}  // namespace zolt
