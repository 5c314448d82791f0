#pragma once
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace zolt {

class DailyPlantManager;

// The plant world's sky and floor: night from 18:00 to 06:59 by the game clock,
// else morning; and the white cover laid over it while the plant is named.
class DailyPlantBackground : public engine::Component {
 public:
  struct Parts {
    std::vector<engine::Image*> white;  // the cover
    std::vector<engine::Image*> backgrounds;
    engine::Image* floor = nullptr;
  };
  DailyPlantBackground(DailyPlantManager& manager, Parts parts) : _dailyPlantManager(manager), parts_(std::move(parts)) {}

  static bool IsNight(int hour) { return hour > 17 || hour < 7; }
  static engine::Color Sky(bool night);
  static engine::Color Floor(bool night);

  void ShowWhiteBackground();
  void HideWhiteBackground();
  bool night() const { return night_; }

 protected:
  void Awake() override;

 private:
  void OnEnterWorld();

  DailyPlantManager& _dailyPlantManager;
  Parts parts_;
  bool night_ = false;
  engine::Subscription _initialized, _enter;
};

}  // namespace zolt
