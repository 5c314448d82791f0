/*
 * Carries the data and the three callbacks of a score mission and decides nothing itself. The
 * score test, the reward and the failure handling are supplied by whoever builds it, and
 * MissionManager calls them through the IMission accessors.
 */
#pragma once
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "features/missions/IMission.h"
#include "framework/economy/items/IItem.h"

namespace zolt {

// "Reach score N" with a skin to win; played with that skin equipped, and the
// skin worn before is put back when it fails.
class RandomMission : public IMission {
 public:
  using SkinPtr = std::shared_ptr<Korvi::ItemSystem::IItem>;

  // The description is formatted once from targetScore, while the score test sits in
  // checkMissionComplete, so the caller must build that test with the same target.
  RandomMission(SkinPtr reward, SkinPtr original, int targetScore, std::function<bool()> checkMissionComplete,
                std::function<void()> missionComplete, std::function<void()> missionFailed)
      : _targetScore(targetScore), _reward(std::move(reward)), _original(std::move(original)),
        _description(Description(targetScore)), _check(std::move(checkMissionComplete)),
        _complete(std::move(missionComplete)), _failed(std::move(missionFailed)) {}

  static std::string Description(int targetScore) { return fmt::format("Reach score {0}", targetScore); }

  int TargetScore() const { return _targetScore; }
  const SkinPtr& Reward() const { return _reward; }
  const SkinPtr& Original() const { return _original; }

  // There is no picture, so whoever shows the mission must cope with null.
  std::shared_ptr<const engine::Sprite> MissionImage() const override { return nullptr; }
  std::string MissionDescription() const override { return _description; }
  // The reference points into this object and is valid only while the mission lives.
  const std::function<bool()>& CheckMissionComplete() const override { return _check; }
  const std::function<void()>& MissionComplete() const override { return _complete; }
  const std::function<void()>& MissionFailed() const override { return _failed; }

 private:
  int _targetScore;
  SkinPtr _reward, _original;
  std::string _description;
  std::function<bool()> _check;
  std::function<void()> _complete, _failed;
};

}  // namespace zolt
