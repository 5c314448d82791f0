#pragma once
#include "engine/scene/Component.h"

class UIFrame;
namespace Korvi::Currency {
class CurrencyType;
}

namespace zolt {

// Flies a quest's currency reward to the footer's collection button, when that
// button is in view; otherwise nothing flies (the currency is credited anyway).
class DailyQuestPortableHandler : public engine::Component {
 public:
  static constexpr const char* kFooterPanel = "footer";
  static constexpr const char* kCollectionButton = "collection_button";

  // The number of icons sent (0 when nothing flies).
  int Handle(UIFrame& uiFrame, const Korvi::Currency::CurrencyType& currencyType, int count);
};

}  // namespace zolt
