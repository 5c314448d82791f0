#include "home/screen/DailyPlantUnlocked.h"

#include "core/records/InGameConfig.h"
#include "engine/async/Awaiters.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "home/plant/DailyPlantButton.h"

namespace zolt {

DailyPlantUnlocked::DailyPlantUnlocked(InGameConfig& config, DailyPlantButton& button,
                                       std::shared_ptr<const engine::Sprite> keySprite)
    : _inGameConfig(config), _homeDailyPlantButton(button), _keySprite(std::move(keySprite)) {
  // Armed already when made; an unlock of an earlier run stays silent.
  if (_inGameConfig.DailyPlantUnlocked()) return;
  _updated = _inGameConfig.OnUpdated.Subscribe([this] {
    if (!_inGameConfig.DailyPlantUnlocked()) return;
    _shouldInterrupt = true;
    _updated.Dispose();
  });
}

engine::Task<> DailyPlantUnlocked::Interrupt() {
  co_await engine::BindTo(LifetimeToken());  // ends with the interrupter
  for (engine::Selectable* s : raycastersToDisable) s->SetEnabled(false);
  // The key may land after the home scene is gone.
  engine::ComponentRef<DailyPlantButton> button(&_homeDailyPlantButton);
  auto* images = TransportableImageController::Instance();
  UITransportDestination* dst = images ? UITransportDestination::Get(kDestination) : nullptr;
  if (images && dst)
    images->StartTransportation(_keySprite, dst, {0, 0}, {300, 300}, 0, [button] {
      if (DailyPlantButton* b = button.get()) b->PlayUnlockSequence();
    });
  else
    _homeDailyPlantButton.PlayUnlockSequence();  // nothing to fly: the button unlocks at once
  co_await engine::Delay(700);
  for (engine::Selectable* s : raycastersToDisable) s->SetEnabled(true);
  _shouldInterrupt = false;
}

}  // namespace zolt
