#pragma once
#include <memory>
#include <vector>

#include "features/missions/IMission.h"

namespace zolt {

// The app-wide set of active missions; not saved, so it starts empty every run.
class MissionManager {
 public:
  using MissionPtr = std::shared_ptr<IMission>;

  void AddMission(MissionPtr mission);  // once per mission
  void RemoveMission(const IMission& mission);
  bool Contains(const IMission& mission) const;
  size_t Count() const { return _missions.size(); }

  // Once per game over: each completed mission runs its reward and leaves the set;
  // each other one runs its failure action (and stays unless that removes it).
  // Missions are split before any action runs, so actions may change the set.
  std::vector<MissionPtr> CheckAndGetCompletedMissions();

 private:
  std::vector<MissionPtr> _missions;  // in the order they were added
};

}  // namespace zolt
