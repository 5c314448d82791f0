#pragma once
#include <memory>
#include <string>

#include "features/items/TimeLimitItemManager.h"
#include "features/loot/ILoot.h"
#include "framework/time/TimeSpan.h"
#include "skin_model/model/ITesselSkinItem.h"

namespace zolt {

// A skin lent for a while. Skins are whole (blocks and theme), so which of the two
// the prize advertises comes from the list it was picked from.
class TimeLimitLoot : public ILoot {
 public:
  enum class SkinKind { Block, Theme };

  TimeLimitLoot(TimeLimitItemManager& timeLimitItemManager, Korvi::TimeSpan timeSpan, ITesselSkinItem& item,
                SkinKind kind)
      : _timeLimitItemManager(&timeLimitItemManager), _timeSpan(timeSpan), _item(&item), _kind(kind) {}

  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return _item->Thumbnail(); }
  // "Block 30min", "Theme 02hr".
  std::string Description() const override;
  void Obtain() override { _timeLimitItemManager->GetItemForTimeSpan(*_item, _timeSpan); }
  std::string Type() const override { return _item->EventId(); }
  std::string Amount() const override;  // hours, one decimal

  // Up to an hour in minutes ("30min", "60min"), beyond in hours ("02hr").
  static std::string TimeText(Korvi::TimeSpan span);

 private:
  TimeLimitItemManager* _timeLimitItemManager;
  Korvi::TimeSpan _timeSpan;
  ITesselSkinItem* _item;
  SkinKind _kind;
};

}  // namespace zolt
