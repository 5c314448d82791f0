#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace zolt {

// A goal tested when a game ends: completed missions run their reward and leave,
// the others run their failure action.
class IMission {
 public:
  virtual ~IMission() = default;
  virtual std::shared_ptr<const engine::Sprite> MissionImage() const = 0;
  virtual std::string MissionDescription() const = 0;
  virtual const std::function<bool()>& CheckMissionComplete() const = 0;
  virtual const std::function<void()>& MissionComplete() const = 0;
  virtual const std::function<void()>& MissionFailed() const = 0;
};

}  // namespace zolt
