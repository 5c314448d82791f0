/*
 * Colours the plant world by the hour and lays or fades the white cover. The hour is sampled each
 * time the world is entered, so staying inside past 18:00 keeps the day colours until the next
 * entry.
 */
#include "home/plant/DailyPlantBackground.h"

#include "framework/ui/style/Style.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/time/KorviDateTime.h"
#include "home/plant/DailyPlantManager.h"

namespace zolt {

engine::Color DailyPlantBackground::Sky(bool night) {
  return night ? engine::Color{0.12f, 0.15f, 0.32f, 1} : engine::Color{0.62f, 0.84f, 0.96f, 1};
}

engine::Color DailyPlantBackground::Floor(bool night) {
  return night ? engine::Color{0.2f, 0.26f, 0.22f, 1} : engine::Color{0.55f, 0.78f, 0.42f, 1};
}

void DailyPlantBackground::Awake() {
  for (engine::Image* w : parts_.white) w->gameObject().SetActive(false);
  // The entry handler is attached only once the manager is initialised; if it already is, this
  // callback runs immediately.
  _initialized = _dailyPlantManager.OnInitialized(
      [this] { _enter = _dailyPlantManager.OnEnter.Subscribe([this] { OnEnterWorld(); }); });
}

void DailyPlantBackground::OnEnterWorld() {
  night_ = IsNight(Korvi::KorviDateTime::Now().Hour());
  for (engine::Image* b : parts_.backgrounds) b->SetColor(Sky(night_));
  if (parts_.floor) parts_.floor->SetColor(Floor(night_));
}

void DailyPlantBackground::ShowWhiteBackground() {
  for (engine::Image* w : parts_.white) {
    // This sets the whole colour, alpha included, and so replaces the alpha that an earlier fade
    // brought to 0.
    w->gameObject().SetActive(true);
    // The cover of the naming page, in the screens' own backdrop colour.
    w->SetColor(style::color::kBackground);
  }
}

void DailyPlantBackground::HideWhiteBackground() {
  for (engine::Image* w : parts_.white) {
    engine::Tween::To([w] { return w->color().a; },
                      [w](float a) {
                        // The current colour is read at each step and only its alpha replaced, so
                        // the fade keeps the cover's tint.
                        engine::Color c = w->color();
                        c.a = a;
                        w->SetColor(c);
                      },
                      0.0f, 0.5f)
        .SetLink(w->gameObject());
  }
}

}  // namespace zolt
