#pragma once
// A player's day in the app: every popup answered, three or more Normal games
// played to their end, each feature used as soon as it is there.
#include <map>
#include <set>
#include <string>

#include "bench/driver/app/AppDriver.h"

namespace appbot {

class PlayerBot {
 public:
  // Its choices follow the screen alone: the app's seed makes the run repeat.
  explicit PlayerBot(AppDriver& driver);
  // Plays the day of the running app until its plan is done or its time is up.
  void PlayDay();

 private:
  // The ad page, a popup, the game or a screen: acts once; false when it only waited.
  bool Act();
  bool AnswerAd();
  bool AnswerPopup();
  bool PlayGame();
  bool OnResult();
  bool OnHome();
  bool OnScreen();
  // Presses the first of the labels present among the targets of the top layer.
  bool PressFirst(std::initializer_list<const char*> labels);
  bool PressOnce(const std::string& key, const Target& t);
  int GamesToday() const { return d_.tally().gamesEnded - endedBefore_; }

  AppDriver& d_;
  int endedBefore_ = 0;
  double homeSince_ = -1;
  std::string screenSeen_;
  double screenSince_ = 0;
  int resultTurn_ = 0;
  bool resultAdWatched_ = false;
  double resultShownAt_ = -1;
  int lastGamesEnded_ = 0;
  int lastItemStep_ = -1;
  std::set<std::string> doneToday_;  // features used today, and what their screens did
  size_t featuresDone_ = 0;
  std::map<std::string, int> visit_;  // presses made on the screen shown
  std::string visitKey_;
  double visitSince_ = 0;
};

}  // namespace appbot
