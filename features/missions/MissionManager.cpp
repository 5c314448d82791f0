/*
 * Keeps an ordered list of shared missions, compared by address and not by content, and settles
 * them all when asked.
 */
#include "features/missions/MissionManager.h"

#include <algorithm>

namespace zolt {

void MissionManager::AddMission(MissionPtr mission) {
  if (mission && !Contains(*mission)) _missions.push_back(std::move(mission));
}

void MissionManager::RemoveMission(const IMission& mission) {
  std::erase_if(_missions, [&](const MissionPtr& m) { return m.get() == &mission; });
}

bool MissionManager::Contains(const IMission& mission) const {
  return std::any_of(_missions.begin(), _missions.end(), [&](const MissionPtr& m) { return m.get() == &mission; });
}

std::vector<MissionManager::MissionPtr> MissionManager::CheckAndGetCompletedMissions() {
  std::vector<MissionPtr> completed, pending;
  for (const MissionPtr& m : _missions) {
    // A mission without a check counts as pending.
    const auto& check = m->CheckMissionComplete();
    (check && check() ? completed : pending).push_back(m);
  }
  // The local lists share ownership, so a mission stays alive while its own action runs, even once
  // it has left _missions.
  for (const MissionPtr& m : completed) {
    if (m->MissionComplete()) m->MissionComplete()();
    RemoveMission(*m);
  }
  for (const MissionPtr& m : pending)
    if (m->MissionFailed()) m->MissionFailed()();
  return completed;
}

}  // namespace zolt
