#include "skin_model/loading/SkinUnlockCondition.h"

#include <fmt/format.h>

namespace zolt {

namespace {

// Invariant-culture "N0": the integer with a comma between groups of three digits.
std::string GroupThousands(int value) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace

std::string UnlockByLevel::MissionDescription() const { return fmt::format("Get Level {0}", Target()); }

std::string UnlockByScoreAcc::MissionDescription() const {
  return fmt::format("Total Score Over {0}", GroupThousands(Target()));
}

}  // namespace zolt
