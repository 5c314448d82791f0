/*
 * Ties a tab's pages to one selection handler and turns a skin into the index of the page to show.
 * Initialize fills the pages, which the lookups by skin rely on. A page asked for before Start is
 * only remembered, and Start then shows it.
 */
#include "skins/collection/CollectionTab.h"

#include "framework/ui/widgets/TabView.h"
#include "skins/collection/CollectionItemSelectionHandler.h"
#include "skins/collection/CollectionPage.h"

namespace zolt {

CollectionTab::CollectionTab(std::string equipmentSlot, std::vector<CollectionPage*> pages, TabView* tabView)
    : _equipmentSlot(std::move(equipmentSlot)), _collectionPages(std::move(pages)), _tabView(tabView) {}

// Defined here because the unique_ptr needs the handler's full type to delete it, and the header
// only declares that type.
CollectionTab::~CollectionTab() = default;

void CollectionTab::Initialize(ItemPossessionChecker& checker, Equipment* equipment) {
  _selectionHandler = std::make_unique<CollectionItemSelectionHandler>(_equipmentSlot, equipment);
  for (CollectionPage* page : _collectionPages)
    if (page) page->InitializeCollectionItems(*_selectionHandler, checker);
}

int CollectionTab::GetPageIndexWithItem(const IntegratedSkin* item) const {
  for (size_t i = 0; i < _collectionPages.size(); ++i)
    if (_collectionPages[i] && _collectionPages[i]->ContainsItem(item)) return static_cast<int>(i);
  // Page 0 also stands for "not found", so callers cannot tell the two apart.
  return 0;
}

int CollectionTab::GetPageIndex(const CollectionPage* page) const {
  for (size_t i = 0; i < _collectionPages.size(); ++i)
    if (_collectionPages[i] == page) return static_cast<int>(i);
  return 0;
}

void CollectionTab::ShowPageWithItem(const IntegratedSkin* item) {
  _shownPage = GetPageIndexWithItem(item);
  if (!_started) return;
  if (TabView* view = _tabView.get()) view->ShowPage(_shownPage);
}

void CollectionTab::Start() {
  _started = true;
  // Still -1 if no page was asked for, which leaves the tab view's own choice in place.
  if (_shownPage >= 0)
    if (TabView* view = _tabView.get()) view->ShowPage(_shownPage);
}

}  // namespace zolt
