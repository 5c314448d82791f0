/*
 * Connects a button to the opener, so that a click starts an opening as a detached task with no
 * key check here.
 */
#include "features/loot/LootBoxOpenSimulator.h"

#include "engine/ui/Button.h"
#include "features/loot/LootBoxOpener.h"

namespace zolt {

void LootBoxOpenSimulator::Start() {
  if (!_openButton) return;
  _boundButton.Reset(_openButton);
  _clickListener = _openButton->onClick.AddListener([this] {
    if (!_lootBoxOpener) return;
    // The pointers are passed as parameters because those are copied into the coroutine frame;
    // captures would vanish with the temporary lambda while the task is suspended.
    [](LootBoxOpenSimulator* self, LootBoxOpener* opener) -> engine::Task<> {
      co_await engine::BindTo(self->LifetimeToken());
      co_await opener->OpenLootBox();
    }(this, _lootBoxOpener)
        .Forget();
  });
}

void LootBoxOpenSimulator::OnDestroy() {
  if (auto* button = _boundButton.get()) button->onClick.RemoveListener(_clickListener);
}

}  // namespace zolt
