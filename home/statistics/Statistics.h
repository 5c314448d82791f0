#pragma once
#include <functional>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// Opens the statistics popup by itself once per UTC day, half a second after the
// home scene starts, when the player is at home then. The first start of an
// installation only remembers its day ("statistics_last_open_date").
class Statistics : public engine::Component {
 public:
  static constexpr const char* kLastOpenDateKey = "statistics_last_open_date";
  static constexpr double kDelaySeconds = 0.5;

  // show creates the popup from its template and shows it.
  explicit Statistics(std::function<void()> show) : _show(std::move(show)) {}

 protected:
  void Start() override;

 private:
  std::function<void()> _show;
  engine::Subscription _timer;
};

}  // namespace zolt
