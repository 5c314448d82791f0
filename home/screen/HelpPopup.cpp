/*
 * Keeps the counter and the single button of a paged help popup in step with its scroll snap.
 * Awake hooks both; a click only asks the snap for the next screen, and ShowPage runs from the
 * snap's page event, not from the click. That event counts pages from 0, while CurrentPage counts
 * from 1.
 */
#include "home/screen/HelpPopup.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopup.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

int HelpPopup::CurrentPage() const {
  engine::HorizontalScrollSnap* snap = _snap.get();
  return snap ? snap->CurrentPage() + 1 : 1;
}

// Without a snap this and CurrentPage both give 1, so the popup counts as a single page and the
// first click closes it.
int HelpPopup::TotalPage() const {
  engine::HorizontalScrollSnap* snap = _snap.get();
  return snap ? snap->ChildObjectCount() : 1;
}

void HelpPopup::Awake() {
  _snap = _p.horizontalScrollSnap;
  _button = _p.okButton;
  if (engine::HorizontalScrollSnap* snap = _snap.get())
    _pageListener = snap->OnSelectionPageChangedEvent.AddListener([this](int page) { ShowPage(page); });
  if (_p.pageText) _p.pageText->SetText(fmt::format("{0} / {1}", CurrentPage(), TotalPage()));
  if (_p.ok) _p.ok->SetActive(false);
  if (_p.next) _p.next->SetActive(true);
  if (engine::Button* b = _button.get()) _clickListener = b->onClick.AddListener([this] { OnButtonClicked(); });
}

void HelpPopup::OnDestroy() {
  if (engine::HorizontalScrollSnap* snap = _snap.get()) snap->OnSelectionPageChangedEvent.RemoveListener(_pageListener);
  if (engine::Button* b = _button.get()) b->onClick.RemoveListener(_clickListener);
}

// With three pages, page 2 writes "3 / 3" and swaps "next" for "ok".
void HelpPopup::ShowPage(int page) {
  const bool last = page + 1 == TotalPage();
  if (_p.pageText) _p.pageText->SetText(fmt::format("{0} / {1}", page + 1, TotalPage()));
  if (_p.ok) _p.ok->SetActive(last);
  if (_p.next) _p.next->SetActive(!last);
}

void HelpPopup::OnButtonClicked() {
  // On page 2 of 3 this moves on; on page 3 of 3 it falls through to closing.
  if (CurrentPage() < TotalPage()) {
    if (engine::HorizontalScrollSnap* snap = _snap.get()) snap->NextScreen();
    return;
  }
  if (UIPopup* popup = gameObject().GetComponent<UIPopup>()) popup->CloseSelf();
}

void HelpPopup::OnEnable() {
  if (_p.openEventId != UserActivityActionId::NONE) UserActivityEventLogger::LogActivity(_p.openEventId, 0);
}

// A one-page help reports 0; a three-page help left on its second page reports 2.
void HelpPopup::OnDisable() {
  // Tells on which page a help of several pages was left.
  if (_p.closeEventId != UserActivityActionId::NONE)
    UserActivityEventLogger::LogActivity(_p.closeEventId, TotalPage() > 1 ? CurrentPage() : 0);
}

}  // namespace zolt
