#pragma once
#include <cstdint>
#include <string>

namespace zolt {

// A source of a percentage added to every placement's points.
class IScoreBonusProvider {
 public:
  virtual ~IScoreBonusProvider() = default;
  virtual std::string Id() const = 0;
  virtual int32_t GetScoreBonusPercent() const = 0;
};

}  // namespace zolt
