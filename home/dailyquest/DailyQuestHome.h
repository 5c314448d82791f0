#pragma once
#include "home/screen/HomeScreen.h"

class UIFrame;
namespace Korvi {
class AudioClipObject;
}
namespace Korvi::Currency {
class ICurrencyManager;
}

namespace zolt {

class AdsManager;
class DailyQuestManager;
class DailyQuestUI;

// What the home's daily quest is made of; all outlive the home scene.
struct DailyQuestHomeParts {
  DailyQuestManager* manager = nullptr;
  AdsManager* adsManager = nullptr;  // null: the box never offers the double
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  const Korvi::AudioClipObject* exclamationSFX = nullptr;
};

// The quest widget under `parent`, following the manager and showing the box on
// the given frame.
DailyQuestUI& BuildDailyQuestWidget(engine::GameObject& parent, ::UIFrame& frame, DailyQuestManager& manager);

// The home screen's share: the widget near the top of the home, its interrupter in
// the home's queue and the popup "daily_box".
HomeScreen::WidgetBuilder DailyQuestHomeBuilder(DailyQuestHomeParts parts);

}  // namespace zolt
