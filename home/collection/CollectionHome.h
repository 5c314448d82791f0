#pragma once
#include <memory>

#include "home/screen/HomeScreen.h"
#include "skins/preview/SkinUiServices.h"

namespace Korvi::Currency {
class CurrencyType;
}

namespace zolt {

class IntegratedSkin;
class InGameConfig;
class RankManager;

// What the home's skin side is built over.
struct CollectionHomeConfig {
  SkinUiServices skins;
  RankManager* rankManager = nullptr;
  InGameConfig* inGameConfig = nullptr;
  const Korvi::Currency::CurrencyType* skinCurrency = nullptr;
  // The skin the theme tour teaches to buy; null: no tour in the collection.
  std::shared_ptr<IntegratedSkin> tourSkin;
};

// The home's panels (header with the rank medal, footer with the collection
// button), the collection screen, the skin and rank popups and the theme tour.
HomeScreen::WidgetBuilder CollectionWidgetsBuilder(CollectionHomeConfig config);

// Ids the tour and the panels use.
inline constexpr const char* kThemeHelpPopupId = "theme_help";

}  // namespace zolt
