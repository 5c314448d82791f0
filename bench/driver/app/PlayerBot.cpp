#include "bench/driver/app/PlayerBot.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>


#include "core/environment/GameEnvironment.h"
#include "bench/driver/AutoPlayer.h"
#include "core/modes/StepCounter.h"
#include "core/scene/ModeGameScenes.h"
#include "core/scene/NormalGameHud.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"

namespace appbot {

namespace {

// A day's game time at most: a plan that cannot finish in it is stuck somewhere
// the dead-end check reports.
constexpr double kDaySeconds = 1500;

// The home's button of each feature, by object name, in the order the bot tries them.
struct Feature {
  const char* id;
  const char* name;
};
constexpr Feature kFeatures[] = {
    {"daily challenge", "daily_challenge_button"}, {"collection", "collection_button"},
    {"plant", "DailyPlantButton"},                 {"coin pouch", "coin_pouch_button"},
    {"statistics", "statistics_button"},           {"profile", "Medal"},
    {"options", "options_button"},
};

// Forward buttons of popups and screens, best first.
constexpr const char* kForward[] = {"CLAIM",   "COLLECT", "GET 500", "WATER!",   "WATER",  "REVIVE", "OK",
                                    "NEXT",    "START",   "SELECT",  "CONTINUE", "x2",     "Next time",
                                    "No thanks", "CLOSE", "X",       "BACK"};

bool Contains(const std::string& hay, const char* needle) { return Upper(hay).find(Upper(needle)) != std::string::npos; }

}  // namespace

PlayerBot::PlayerBot(AppDriver& driver) : d_(driver) {}

void PlayerBot::PlayDay() {
  endedBefore_ = d_.tally().gamesEnded;
  doneToday_.clear();
  featuresDone_ = 0;
  const double until = d_.Now() + kDaySeconds;
  auto acted = [this] { return d_.tally().presses + d_.tally().drags + d_.tally().keys; };
  int actedBefore = acted();
  double actedAt = d_.Now();
  while (d_.session().running() && !d_.session().quitRequested() && !d_.stuck() && d_.Now() < until) {
    if (!Act()) d_.Frame(4);
    // A player with nothing to do for two minutes has left: what held them is a
    // fault of the app or of this bot, and either must be seen.
    if (acted() != actedBefore) {
      actedBefore = acted();
      actedAt = d_.Now();
    } else if (d_.Now() - actedAt > 120) {
      d_.faults().Add("the player found nothing to do for 120 s", d_.screen(), "idle");
      break;
    }
    const bool planDone = GamesToday() >= 3 && featuresDone_ >= std::size(kFeatures);
    if (planDone && d_.screen().screen == "home" && !d_.screen().game && d_.screen().popup.empty() && !d_.screen().ad)
      break;
  }
}

bool PlayerBot::PressOnce(const std::string& key, const Target& t) {
  // A few times each: pages of a help go on under the same button.
  if (++visit_[key] > 3) return false;
  d_.Press(t);
  // The next answer waits for this one's effect.
  visitSince_ = d_.Now();
  return true;
}

bool PlayerBot::PressFirst(std::initializer_list<const char*> labels) {
  for (const char* l : labels)
    if (auto t = d_.Find(l)) {
      d_.Press(*t);
      return true;
    }
  return false;
}

bool PlayerBot::Act() {
  const ScreenInfo& s = d_.screen();
  const std::string key = s.Describe();
  if (key != visitKey_) {
    visitKey_ = key;
    visitSince_ = d_.Now();
    visit_.clear();
  }
  const std::string screenNow = s.game ? "game" : s.screen;
  if (screenNow != screenSeen_) {
    screenSeen_ = screenNow;
    screenSince_ = d_.Now();
  }
  if (s.ad) return AnswerAd();
  if (s.game) return PlayGame();
  if (!s.popup.empty()) return AnswerPopup();
  if (s.screen != "home") homeSince_ = -1;
  if (s.screen == "home") return OnHome();
  if (!s.screen.empty()) return OnScreen();
  return false;
}

bool PlayerBot::AnswerAd() {
  // A rewarded ad pays once its countdown has run.
  if (TextShown(d_.engine(), "Reward in")) return false;
  if (auto t = d_.Find("Close")) {
    d_.NoteFeature("ads watched");
    d_.Press(*t);
    return true;
  }
  return false;
}

bool PlayerBot::AnswerPopup() {
  const auto pressable = d_.Pressable();
  if (pressable.empty()) return false;
  // A popup is answered once it stands, not while its buttons scale in.
  if (d_.Now() - visitSince_ < 0.6) return false;
  // The day's games are played: the pause menu's way home.
  if (d_.Game() && GamesToday() >= 3 && !zolt::NumberGameScene::Find(d_.engine()))
    if (auto home = d_.Find("HOME"); home && PressOnce("pause home", *home)) return true;
  const int top = pressable.front().layer;
  std::vector<Target> mine;
  for (const Target& t : pressable)
    if (t.layer == top && t.name != "PopupBlocker") mine.push_back(t);
  // The dimmer around it closes some popups: only when nothing else is left.
  if (mine.empty())
    for (const Target& t : pressable)
      if (t.layer == top) mine.push_back(t);
  ++d_.tally().screens["popup " + d_.screen().popup];
  for (const char* l : kForward) {
    for (const Target& t : mine)
      if (Upper(t.label) == Upper(l) && PressOnce(t.name + "|" + t.label, t)) return true;
    // Before the ways out: a price, to buy what the popup offers.
    if (std::string_view(l) == "SELECT")
      for (const Target& t : mine)
        if (t.label.rfind("<sprite", 0) == 0 && PressOnce(t.name + "|" + t.label, t)) {
          d_.NoteFeature("bought");
          return true;
        }
  }
  for (const Target& t : mine)
    if (PressOnce(t.name + "|" + t.label, t)) return true;
  d_.Escape();
  return true;
}

bool PlayerBot::PlayGame() {
  const auto* g = d_.Game();
  if (!g) return false;
  if (!d_.screen().popup.empty()) return AnswerPopup();
  if (g->hud->GameOverShown()) return OnResult();
  if (d_.PlayTutorialStep()) return true;
  if (!d_.GameWaits()) {
    // The "3, 2, 1" rescue: an item pressed in time saves the game.
    for (const char* item : {"RerollButton", "RotationButton"})
      if (auto t = d_.FindName(item); t && t->object->name() == item && d_.tally().gamesEnded % 2 == 0 &&
                                      PressOnce("rescue " + std::to_string(d_.tally().gamesStarted), *t)) {
        ++d_.tally().itemPresses;
        return true;
      }
    return false;
  }
  // Enough games today and the result's way home did not lead there: pause and go
  // home. A daily challenge is played to its end.
  if (GamesToday() >= 3 && !zolt::NumberGameScene::Find(d_.engine()))
    if (auto pause = d_.FindName("PauseButton"); pause && PressOnce("pause", *pause)) return true;
  const int step = g->stepCounter->StepCount();
  if (step != lastItemStep_ && step > 0) {
    lastItemStep_ = step;
    // Now and then an item, on fixed steps of the game.
    struct Use {
      const char* button;
      const char* feature;
      int every, at;
    };
    for (const Use& u : {Use{"RerollButton", "reroll", 11, 6}, Use{"RotationButton", "rotation", 13, 9}})
      if (step % u.every == u.at)
        if (auto t = d_.FindName(u.button)) {
          ++d_.tally().itemPresses;
          d_.NoteFeature(u.feature);
          d_.Press(*t);
          return true;
        }
  }
  if (d_.PlayOneMove()) return true;
  // Nothing fits as dealt: turn a shape that turns and look again.
  for (zolt::ShapeObject* shape : g->tray->ShapeObjectsLoaded())
    if (shape && shape->InRotationMode) {
      ++d_.tally().rotations;
      d_.Tap(driver::Screen(*g, shape->transform().position()));
      d_.Frame(6);
      return true;
    }
  return false;
}

bool PlayerBot::OnResult() {
  const int ended = d_.tally().gamesEnded;
  if (ended != lastGamesEnded_) {
    lastGamesEnded_ = ended;
    resultAdWatched_ = false;
    resultShownAt_ = -1;
    ++resultTurn_;
  }
  const auto home = d_.Find("HOME");
  const auto again = d_.Find("PLAY AGAIN");
  std::optional<Target> ad;
  for (const Target& t : d_.Pressable())
    if (Contains(t.label, "WATCH AD")) ad = t;
  if (!home && !again) {
    // A Number game's result: its own buttons.
    return PressFirst({"RETRY", "CLOSE", "OK"});
  }
  // As a player would: the result is read a moment before it is left.
  if (resultShownAt_ < 0) resultShownAt_ = d_.Now();
  if (d_.Now() - resultShownAt_ < 1) return false;
  switch (resultTurn_ % 3) {
    case 2:
      if (ad && !resultAdWatched_) {
        resultAdWatched_ = true;
        d_.NoteFeature("double coins ad");
        d_.Press(*ad);
        return true;
      }
      [[fallthrough]];
    case 0:
      if (home) {
        d_.Press(*home);
        return true;
      }
      break;
    case 1:
      if (again) {
        d_.Press(*again);
        return true;
      }
      break;
  }
  return PressFirst({"HOME", "PLAY AGAIN"});
}

bool PlayerBot::OnHome() {
  // As a player would: the home is looked at once it stands.
  if (d_.Now() - screenSince_ < 1) return false;
  if (GamesToday() < 3) {
    if (auto t = d_.Find("PLAY")) {
      d_.Press(*t);
      return true;
    }
    // A tour that dims the home leaves only what it points at: a player follows it.
    const auto pressable = d_.Pressable();
    if (!pressable.empty() && pressable.size() <= 2 && d_.Now() - screenSince_ >= 1 &&
        PressOnce("guided " + pressable.front().name, pressable.front()))
      return true;
    return false;
  }
  for (const Feature& f : kFeatures) {
    if (doneToday_.count(f.id)) continue;
    std::optional<Target> t = d_.FindName(f.name);
    if (!t) continue;
    doneToday_.insert(f.id);
    ++featuresDone_;
    d_.NoteFeature(f.id);
    d_.Press(*t);
    return true;
  }
  // What is not there today (still locked) is skipped, once the home has stood a moment.
  for (const Target& t : d_.targets())
    if (t.name == "PopupBlocker") homeSince_ = -1;  // a popup is up, or on its way
  if (homeSince_ < 0) homeSince_ = d_.Now();
  if (d_.Now() - homeSince_ < 3) return false;
  if (std::getenv("ZOLT_BOT_TRACE")) std::printf("home without more features:\n%s", DumpUi(d_.engine()).c_str());
  for (const Feature& f : kFeatures)
    if (doneToday_.insert(f.id).second) ++featuresDone_;
  return false;
}

bool PlayerBot::OnScreen() {
  const std::string& s = d_.screen().screen;
  // A screen is looked at once it stands: its tour or its parts may still be coming
  // in (the plant's naming page comes after a second and a half).
  if (d_.Now() - screenSince_ < 2.5) return false;
  if (std::getenv("ZOLT_BOT_TRACE") && visit_.empty()) std::printf("screen %s:\n%s", s.c_str(), DumpUi(d_.engine()).c_str());
  for (const char* l : {"PLAY", "WATER!", "WATER", "GET 500", "REVIVE", "SELECT"})
    if (auto t = d_.Find(l); t && doneToday_.insert(s + "|" + l).second) {
      d_.Press(*t);
      return true;
    }
  // The collection's themes, each once a visit (a tour leaves only its own one pressable).
  for (const Target& t : d_.Pressable())
    if (t.name == "CollectionItem" &&
        doneToday_.insert(s + "|item " + std::to_string(static_cast<int>(t.center.x)) + "," +
                          std::to_string(static_cast<int>(t.center.y)))
            .second) {
      d_.Press(t);
      d_.NoteFeature("theme looked at");
      return true;
    }
  if (auto t = d_.Find("BACK")) {
    d_.Press(*t);
    return true;
  }
  if (auto t = d_.Find("HOME")) {
    d_.Press(*t);
    return true;
  }
  d_.Escape();
  return true;
}

}  // namespace appbot
