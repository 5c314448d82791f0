#pragma once
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "framework/time/DateTime.h"

namespace zolt {

// Moves the game's calendar to the date typed as YYMMDD (20YY; anything after the
// six digits is ignored).
class TodayOverrider : public engine::Component {
 public:
  engine::ComponentRef<engine::InputField> inputField;

  // The date of the first six characters; nullopt when they are not a real date.
  static std::optional<Korvi::DateTime> Parse(std::string_view text);
  void Override();
};

}  // namespace zolt
