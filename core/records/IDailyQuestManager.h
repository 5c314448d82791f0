#pragma once

namespace zolt {

// What the data migration needs of the home side's daily quests; the home side
// implements it.
class IDailyQuestManager {
 public:
  virtual ~IDailyQuestManager() = default;
  // Marks both beginner quests done and moves the chain on to its next quest.
  virtual void SkipBeginnersQuest() = 0;
};

}  // namespace zolt
