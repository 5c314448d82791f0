#pragma once
// The player's side of a run of the app: look at the screen, press what is there,
// and check after every frame what holds for any screen.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/driver/app/AppChecks.h"
#include "bench/driver/app/AppSession.h"
#include "bench/driver/app/UiScan.h"
#include "bench/driver/layout/LayoutCheck.h"
#include "core/scene/NormalGameScene.h"

namespace engine {
class SdlSnapshot;
}

namespace appbot {

struct Tally {
  int days = 0, runs = 0, gamesStarted = 0, gamesEnded = 0, placements = 0, presses = 0, drags = 0, keys = 0;
  int itemPresses = 0, rotations = 0;
  std::map<std::string, int> screens;   // screens and popups seen
  std::map<std::string, int> features;  // features used
  long long coinsEarned = 0, coinsSpent = 0;
};

class AppDriver {
 public:
  AppDriver(std::string dataDir, uint32_t seed);
  ~AppDriver();

  // A new run of the app with the device clock at `now`; a start that stops is a fault.
  bool StartRun(const Korvi::DateTime& now);
  // Quits the run and checks what it left: the saves read back, the coin trail.
  void EndRun();

  AppSession& session() { return session_; }
  const AppSession& session() const { return session_; }
  engine::Engine& engine() { return session_.engine(); }
  Faults& faults() { return faults_; }
  Tally& tally() { return tally_; }
  const Tally& tally() const { return tally_; }
  const std::string& dataDir() const { return dataDir_; }

  // Frames, with the checks; the screen is scanned anew on the last of them.
  void Frame(int frames = 1);
  // One frame in the middle of a gesture: the checks only now and then.
  void Moving();
  const std::vector<Target>& targets() const { return targets_; }
  const ScreenInfo& screen() const { return screen_; }
  std::vector<Target> Pressable() const { return appbot::Pressable(targets_); }
  // The first pressable target whose label (or name) matches, case-insensitive.
  std::optional<Target> Find(const std::string& label) const;
  std::optional<Target> FindName(const std::string& nameFragment) const;

  // Presses at the target's centre, as a finger would.
  void Press(const Target& t);
  void Escape();
  // A tap, or a drag from one point to another, anywhere on the screen.
  void Tap(engine::Vec2 at);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int settle);
  // Drags a tray shape of the open game onto a board cell where it fits; false
  // when nothing fits.
  bool PlayOneMove();
  // During the first game's tutorial: taps its lines on, or makes the drag its
  // finger shows. False when no tutorial runs.
  bool PlayTutorialStep();
  // The open game, when one is shown.
  const zolt::NormalGameScene::Parts* Game() const;
  // The game waits for a placement.
  bool GameWaits() const;

  // Seconds since the run started.
  double Now() const { return session_.Seconds(); }

  void NoteFeature(const std::string& name) { ++tally_.features[name]; }
  // From now on, a picture of each screen a run settles on goes into `dir`; false
  // when none can be drawn. Call it before the first run, so sprites decode.
  bool TakeShots(const std::string& dir);
  // Pictures drawn at this window size (letterboxed, as the window shows the canvas);
  // false when none can be drawn. Makes the sprites decode, so call it first.
  bool UsePictures(int width, int height);
  // Pictures named by screen and popup alone, one of each for the whole run.
  void NameShotsByScreen() { galleryNames_ = true; }
  // From now on each screen the run settles on has its layout judged; what is
  // wrong is kept, each element once.
  void CheckLayouts() { layout_ = true; }
  struct LayoutFailure {
    std::string screen;
    layout::Finding finding;
    std::string picture;  // the frame it was found in, when pictures are taken
  };
  const std::vector<LayoutFailure>& layoutFailures() const { return layoutFailures_; }
  int layoutsJudged() const { return layoutsJudged_; }
  // The screen as a report names it: "home / popup options", "game result".
  std::string ScreenName() const;

  // The run met a dead end: the player can only quit it.
  bool stuck() const { return stuck_; }

 private:
  static constexpr int kLookEvery = 6;
  void Check();
  void Shoot();
  std::string SaveShot(const std::string& where, const std::string& prefix);
  void JudgeLayout(const std::string& screenKey);

  std::string dataDir_;
  AppSession session_;
  Faults faults_;
  std::unique_ptr<LogWatch> log_;
  ProgressWatch progress_;
  LabelWatch labels_;
  Tally tally_;
  std::vector<Target> targets_;
  ScreenInfo screen_;
  int unlooked_ = 0;
  std::string movesKnownAt_;
  bool moveLeft_ = false;
  double shownChecked_ = -1;
  bool trace_ = false;  // ZOLT_BOT_TRACE: every press printed
  bool stuck_ = false;
  int baseCoins_ = -1;
  long long trailAtStart_ = 0;
  int lastStep_ = -1;
  std::string lastScreenKey_, coveredChecked_;
  double settledSince_ = 0;
  struct GameWatch;
  std::unique_ptr<GameWatch> gameWatch_;
  std::unique_ptr<engine::SdlSnapshot> snapshot_;
  std::string shotDir_;
  std::set<std::string> shotToday_;
  int shots_ = 0;
  int shotWidth_ = 540, shotHeight_ = 960;
  bool galleryNames_ = false;
  std::set<std::string> shotEver_;    // gallery pictures done
  std::string galleryOpen_, galleryShotKey_;  // the screen being pictured, and its state
  bool layout_ = false;
  layout::PoseMap layoutPoses_;
  std::set<const engine::Graphic*> moving_;  // what moved since the last look
  std::string layoutJudged_;
  double layoutJudgedAt_ = -1;
  int layoutLooks_ = 0;  // judgements of the screen that stands
  std::set<std::string> layoutSeen_;
  std::vector<LayoutFailure> layoutFailures_;
  int layoutsJudged_ = 0;
};

}  // namespace appbot
