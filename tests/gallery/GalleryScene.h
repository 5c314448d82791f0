#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace gallery {

inline constexpr const char* kSceneName = "ui_gallery";

// Drives the gallery: a popup with a result, a sliding panel, coins flying to a
// counter and a calendar month.
class GalleryDirector : public engine::Component {
 public:
  UIFrame* frame = nullptr;
  Calender* calender = nullptr;
  engine::Text* counterText = nullptr;
  UITransportDestination* counter = nullptr;
  std::unique_ptr<Korvi::Currency::CurrencyType> coin;
  int coins = 0;
  std::string lastResponse;

  // Awaits the "gallery.result" popup and keeps its "response".
  engine::Task<> AskPopup();
  void SlidePanel(bool in);
  void FlyCoins(int count);
  void ShowMonth(int year, int month) { calender->FetchMonth(year, month); }
};

// Registers the scene with the engine; LoadScene(kSceneName) builds it.
void RegisterGallery(engine::Engine& engine);
GalleryDirector* FindDirector(engine::Engine& engine);

}  // namespace gallery
