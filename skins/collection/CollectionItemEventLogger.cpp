/*
 * Logs a user activity for each tap of the cell on the same object. The cell may get its skin
 * before or after Start, so the logger either listens at once or waits for OnInitialized.
 */
#include "skins/collection/CollectionItemEventLogger.h"

#include "engine/scene/GameObject.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "skins/collection/CollectionItem.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

void CollectionItemEventLogger::Start() {
  CollectionItem* item = gameObject().GetComponent<CollectionItem>();
  if (!item) return;
  if (item->Item()) {
    Listen(item->Item()->Id());
    return;
  }
  _initialized = item->OnInitialized.Subscribe([this](const std::shared_ptr<IntegratedSkin>& skin) {
    if (skin) Listen(skin->Id());
  });
}

void CollectionItemEventLogger::OnDestroy() {
  _initialized.Dispose();
  _clicked.Dispose();
}

void CollectionItemEventLogger::Listen(int itemId) {
  CollectionItem* item = gameObject().GetComponent<CollectionItem>();
  // A live tap subscription is left in place, so one tap is not logged twice.
  if (!item || !_clicked.IsDisposed()) return;
  _clicked = item->OnClicked.Subscribe([this, itemId] { UserActivityEventLogger::LogActivity(_activityId, itemId); });
}

}  // namespace zolt
