#include "bench/driver/app/AppDriver.h"

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/environment/GameEnvironment.h"
#include "bench/driver/AutoPlayer.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/modes/StepCounter.h"
#include "core/scene/ModeGameScenes.h"
#include "core/scene/NormalGameHud.h"
#include "core/scene/NormalGameServices.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "core/scoring/ScoreController.h"
#include "core/records/HighScoreManager.h"
#include "core/records/RankManager.h"
#include "home/rank/RankMedal.h"
#include "engine/backends/headless/HeadlessBackend.h"
#if ZOLT_HAVE_SDL
#include "engine/backends/sdl/SdlSnapshot.h"
#endif
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "features/tutorial/TutorialUtility.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"

namespace appbot {

namespace {

std::optional<int> Coins() {
  zolt::NormalGameServices* s = zolt::NormalGameServices::Current();
  if (!s || !s->currencies || !s->currencies->Manager().IsInitialized()) return std::nullopt;
  return s->currencies->Manager().GetAmount(s->currencies->Get("coin"));
}

// The number a counter label shows ("1,310" and "1310" alike).
std::optional<int> Number(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
    else if (c != ',' && c != ' ') return std::nullopt;
  }
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  return std::atoi(digits.c_str());
}

std::string TargetKey(const Target& t) { return t.label.empty() ? t.name : t.label; }

}  // namespace

// Every component of type C in the loaded scenes, active or not.
template <typename C>
std::vector<C*> FindAll(engine::Engine& engine) {
  std::vector<C*> found;
  for (engine::Scene* scene : engine.LoadedScenes())
    for (auto& root : scene->roots())
      for (C* c : root->GetComponentsInChildren<C>(true)) found.push_back(c);
  return found;
}

// Games as the bus reports them, and what the screen shows against the records.
struct AppDriver::GameWatch {
  AppDriver& d;
  std::map<std::string, double> wrongSince;
  explicit GameWatch(AppDriver& driver) : d(driver) {
    zolt::EventBroadcaster::Subscribe<zolt::GameStartEvent>(this, &GameWatch::OnStart);
    zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(this, &GameWatch::OnOver);
  }
  ~GameWatch() {
    zolt::EventBroadcaster::Unsubscribe<zolt::GameStartEvent>(this, &GameWatch::OnStart);
    zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(this, &GameWatch::OnOver);
  }
  void OnStart(const zolt::GameStartEvent&) {
    ++d.tally_.gamesStarted;
    wrongSince.clear();
  }
  void OnOver(const zolt::GameOverEvent&) { ++d.tally_.gamesEnded; }

  // Labels count up and punch for a moment; one still wrong after that is stale.
  void Hold(const std::string& what, bool wrong, const std::string& fault, int seconds) {
    if (!wrong) {
      wrongSince.erase(what);
      return;
    }
    auto [it, fresh] = wrongSince.emplace(what, d.Now());
    if (!fresh && d.Now() - it->second > seconds)
      d.faults_.Add(fault + " for more than " + std::to_string(seconds) + " s", d.screen_, what);
  }

  static std::optional<int> Shown(const engine::Text* text) {
    return text && text->gameObject().activeInHierarchy() ? Number(text->text()) : std::nullopt;
  }

  void Check() {
    // Only a settled screen: a popup may borrow a label or hold it back for its show.
    if (!d.screen_.popup.empty()) {
      wrongSince.clear();
      return;
    }
    zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
    if (const auto* game = d.Game()) {
      CheckCounter(*game);
      if (services && services->highScores) CheckBest(*game, *services->highScores);
    } else if (!d.screen_.game && d.screen_.screen == "home" && services) {
      CheckHome(*services);
    }
  }

  void CheckCounter(const zolt::NormalGameScene::Parts& game) {
    const auto coins = Coins();
    if (!coins) return;
    for (auto& root : game.environment->gameObject().scene()->roots())
      for (auto* text : root->GetComponentsInChildren<engine::Text>(false))
        if (text->gameObject().name() == "Number" && text->gameObject().parent() &&
            text->gameObject().parent()->name() == "CoinCounter")
          if (const auto shown = Shown(text))
            Hold("coin counter", *shown != *coins,
                 "the game's coin counter shows " + std::to_string(*shown) + " with " + std::to_string(*coins) + " coins", 5);
  }

  // The game's BEST never shows less than the running score, nor more than the
  // best there is.
  void CheckBest(const zolt::NormalGameScene::Parts& game, const zolt::HighScoreManager& records) {
    if (game.hud->GameOverShown()) return;
    // The first game's lessons count for no best: its BEST stays where it was.
    const auto tutorial = zolt::TutorialSceneExtension::Find(*game.environment->gameObject().scene());
    if (tutorial.handler && tutorial.handler->DuringTutorial()) return;
    const int score = game.score->CurrentScore().Value();
    const int best = std::max(records.GlobalHighScore().Value(), score);
    for (auto& root : game.environment->gameObject().scene()->roots())
      for (auto* text : root->GetComponentsInChildren<engine::Text>(false))
        if (text->gameObject().name() == "BestLabel")
          if (const auto shown = Shown(text))
            Hold("game best", *shown < score || *shown > best,
                 "the game's BEST shows " + std::to_string(*shown) + " with a score of " + std::to_string(score) +
                     " and a best of " + std::to_string(records.GlobalHighScore().Value()), 2);
  }

  // The home's best score and the header's rank medal against their records: the
  // home sets them as it shows, so a short hold.
  void CheckHome(const zolt::NormalGameServices& services) {
    if (services.highScores)
      for (auto* text : FindAll<engine::Text>(d.engine()))
        if (text->gameObject().name() == "home_best_score")
          if (const auto shown = Shown(text))
            Hold("home best", *shown != services.highScores->GlobalHighScore().Value(),
                 "the home's best score shows " + std::to_string(*shown) + " with a best of " +
                     std::to_string(services.highScores->GlobalHighScore().Value()), 1);
    if (services.rank)
      for (auto* medal : FindAll<zolt::RankMedal>(d.engine()))
        if (!medal->IsLent())
          if (const auto shown = Shown(medal->RankText()))
            Hold("rank medal", *shown != services.rank->Rank(),
                 "the header's rank medal shows " + std::to_string(*shown) + " with rank " +
                     std::to_string(services.rank->Rank()), 1);
  }
};

AppDriver::AppDriver(std::string dataDir, uint32_t seed)
    : dataDir_(dataDir), session_(std::move(dataDir), seed), trace_(std::getenv("ZOLT_BOT_TRACE") != nullptr) {
  gameWatch_ = std::make_unique<GameWatch>(*this);
}

AppDriver::~AppDriver() {
  session_.Quit();
  gameWatch_.reset();
}

bool AppDriver::StartRun(const Korvi::DateTime& now) {
  log_ = std::make_unique<LogWatch>(faults_);
  shotToday_.clear();
  std::string error;
  ++tally_.runs;
  if (!session_.Start(now, error)) {
    faults_.AddPlain("the app stopped at its start: " + error);
    return false;
  }
  progress_.Reset(0);
  stuck_ = false;
  Frame();
  return true;
}

void AppDriver::EndRun() {
  if (!session_.running()) return;
  Frame();
  const auto coins = Coins();
  session_.Quit();
  if (log_) log_->Flush(screen_);
  log_.reset();
  for (const std::string& f : UnreadableSaves(dataDir_)) faults_.AddPlain("save file " + f + " cannot be read after the quit");
  const Trail trail = ReadTrail(dataDir_);
  for (const std::string& f : trail.faults) faults_.AddPlain(f, f.substr(0, f.find(" (")));
  if (coins && baseCoins_ >= 0) {
    const long long expected = baseCoins_ + (trail.coinDelta - trailAtStart_);
    if (expected != *coins)
      faults_.AddPlain("coins " + std::to_string(*coins) + " at the quit, but the start's " + std::to_string(baseCoins_) +
                       " and the \"asset\" events make " + std::to_string(expected));
  }
}

void AppDriver::Frame(int frames) {
  for (int i = 0; i < frames && session_.running(); ++i) {
    session_.Step();
    // The checks look every few frames; the last frame is always looked at, since
    // the player acts on it.
    if (i == frames - 1 || ++unlooked_ >= kLookEvery) Check();
  }
}

void AppDriver::Moving() {
  if (!session_.running()) return;
  session_.Step();
  if (++unlooked_ >= kLookEvery) Check();
}

void AppDriver::Check() {
  unlooked_ = 0;
  targets_ = ScanTargets(engine());
  screen_ = ReadScreen(engine(), targets_);
  if (baseCoins_ < 0)
    if (auto coins = Coins()) {
      baseCoins_ = *coins;
      trailAtStart_ = ReadTrail(dataDir_).coinDelta;
    }
  if (log_) log_->Flush(screen_);
  labels_.NoteScreen(screen_);
  labels_.Observe(screen_, Now(), tally_.gamesStarted, faults_);
  ++tally_.screens[screen_.game ? (screen_.popup.empty() ? "game" : "game/" + screen_.popup)
                                : (screen_.popup.empty() ? screen_.screen : screen_.screen + "/" + screen_.popup)];

  std::string pressable;
  std::vector<std::string> names;
  for (const Target& t : appbot::Pressable(targets_)) {
    names.push_back(TargetKey(t));
    pressable += names.back() + "; ";
  }
  // A game that waits for a shape it can place has a way forward in the drag.
  if (const auto* g = Game(); g && GameWaits()) {
    // Worked out once a turn: the board changes with a placement, the tray with a deal.
    std::string turn = std::to_string(g->stepCounter->StepCount());
    for (const zolt::ShapeObject* shape : g->tray->ShapeObjectsLoaded())
      turn += shape ? ":" + std::to_string(reinterpret_cast<std::uintptr_t>(&shape->GetShape())) : ":-";
    if (turn != movesKnownAt_) {
      movesKnownAt_ = turn;
      moveLeft_ = driver::ChooseMove(*g).has_value();
    }
    if (moveLeft_) names.push_back("");
  }
  std::string key = screen_.Describe();
  if (const auto* g = Game())
    key += " step " + std::to_string(g->stepCounter->StepCount()) + " score " +
           std::to_string(g->score->CurrentScore().Value()) + (g->hud->GameOverShown() ? " over" : "");
  if (progress_.Observe(key + " | " + pressable, Now(), screen_, faults_, names)) stuck_ = true;

  const std::string screenKey = screen_.Describe() + " | " + pressable;
  if (screenKey != lastScreenKey_) {
    lastScreenKey_ = screenKey;
    settledSince_ = Now();
  } else if (Now() - settledSince_ > 1 && coveredChecked_ != screenKey) {
    coveredChecked_ = screenKey;
    CheckCovered(targets_, screen_, faults_);
  }
  // A popup is answered 0.6 s after it stands: a picture before that. What still
  // moves then is seen from one look to the next.
  if ((layout_ || galleryNames_) && Now() - settledSince_ > 0.45) {
    layout::PoseMap poses = layout::Poses(engine());
    moving_ = layout::Moving(layoutPoses_, poses);
    layoutPoses_ = std::move(poses);
  }
  if (snapshot_ && !shotDir_.empty() && Now() - settledSince_ > 0.45) Shoot();
  if (layout_ && Now() - settledSince_ > 0.45) JudgeLayout(screenKey);
  if (Now() - shownChecked_ >= 0.5) {
    shownChecked_ = Now();
    gameWatch_->Check();
  }
}

std::string AppDriver::ScreenName() const {
  const ScreenInfo& s = screen_;
  std::string name = s.game ? "game" : (s.screen.empty() ? "(no screen)" : s.screen);
  // The game's own screens: its lessons and its result are drawn over the board.
  if (const auto* g = Game()) {
    const auto tutorial = zolt::TutorialSceneExtension::Find(*g->environment->gameObject().scene());
    if (g->hud->GameOverShown()) name += " result";
    else if (tutorial.handler && tutorial.handler->DuringTutorial()) name += " tutorial";
  }
  if (!s.popup.empty()) name += " / popup " + s.popup;
  if (s.ad) name += " / ad page";
  return name;
}

bool AppDriver::UsePictures(int width, int height) {
#if ZOLT_HAVE_SDL
  shotWidth_ = width;
  shotHeight_ = height;
  snapshot_ = std::make_unique<engine::SdlSnapshot>(width, height);
  if (!snapshot_->ok()) snapshot_.reset();
  return snapshot_ != nullptr;
#else
  (void)width;
  (void)height;
  return false;
#endif
}

bool AppDriver::TakeShots(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || (!snapshot_ && !UsePictures(shotWidth_, shotHeight_))) return false;
  shotDir_ = dir;
  return true;
}

// Once the screen stands: when nothing moved or faded since the last look, or
// else what stands still a moment later (a player answers a popup within 0.6 s).
// What was still moving then (a pulsing button, the game's effects) gets another
// look at 2 s, and a screen that stays (a game played on) one every 5 s.
void AppDriver::JudgeLayout(const std::string& screenKey) {
  if (layoutJudged_ != screenKey) layoutLooks_ = 0;
  const double age = Now() - settledSince_;
  if ((layoutLooks_ == 1 && age < 2) || (layoutLooks_ > 1 && Now() - layoutJudgedAt_ < 5)) return;
  if (layoutLooks_ == 0 && !moving_.empty() && age < 0.55) return;
  layoutJudged_ = screenKey;
  layoutJudgedAt_ = Now();
  ++layoutLooks_;
  const engine::Renderer* renderer = engine::Renderer::Existing();
  if (!renderer) return;
  ++layoutsJudged_;
  layout::CheckOptions o;
  o.moving = &moving_;
  // The safe area in canvas units: the screen the engine reports is the logical canvas.
  const engine::RectF safe = engine::Screen::safeArea();
  const float kx = engine::Screen::kLogicalWidth / static_cast<float>(std::max(1, engine::Screen::width()));
  const float ky = engine::Screen::kLogicalHeight / static_cast<float>(std::max(1, engine::Screen::height()));
  o.safeArea = {safe.x * kx, safe.y * ky, safe.w * kx, safe.h * ky};
  const size_t before = layoutFailures_.size();
  for (layout::Finding& f : layout::CheckScreen(engine(), renderer->lastFrame(), o))
    if (layoutSeen_.insert(f.Key()).second) layoutFailures_.push_back({ScreenName(), std::move(f), ""});
  // With pictures on, the frame each failure was found in.
  if (layoutFailures_.size() > before && snapshot_ && !shotDir_.empty()) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "layout-%03d-", layoutsJudged_);
    const std::string file = SaveShot(ScreenName(), prefix);
    for (size_t i = before; i < layoutFailures_.size(); ++i) layoutFailures_[i].picture = file;
  }
}

// Once a run per screen: the same screen on a later day may show other things.
void AppDriver::Shoot() {
#if ZOLT_HAVE_SDL
  const std::string where = galleryNames_ ? ScreenName() : screen_.Describe();
  // The gallery's pictures once the screen stands, as the layout is judged.
  if (galleryNames_ && !moving_.empty() && Now() - settledSince_ < 0.55) return;
  // The gallery's game is one under way, with shapes on the board.
  if (galleryNames_ && where == "game")
    if (const auto* g = Game(); g && g->stepCounter->StepCount() < 12) return;
  // Its result once the board has greyed and the result's buttons stand.
  if (galleryNames_ && where == "game result" && !Find("HOME") && !Find("RETRY")) return;
  if (galleryNames_) {
    // The last state a first visit settles on: a screen may still be building
    // itself after its first still frame (the plant's naming page).
    if (where != galleryOpen_) {
      if (!galleryOpen_.empty()) shotEver_.insert(galleryOpen_);
      galleryOpen_ = where;
      galleryShotKey_.clear();
    }
    if (shotEver_.count(where) || galleryShotKey_ == lastScreenKey_) return;
    galleryShotKey_ = lastScreenKey_;
  } else if (!shotToday_.insert(where).second) {
    return;
  }
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%02d-%03d-", tally_.days, ++shots_);
  SaveShot(where, galleryNames_ ? "" : prefix);
#endif
}

// The last frame as DIR/<prefix><where>.png; the file's name, or "" when none was written.
std::string AppDriver::SaveShot(const std::string& where, const std::string& prefix) {
#if ZOLT_HAVE_SDL
  const engine::Renderer* renderer = engine::Renderer::Existing();
  if (!renderer || !snapshot_) return "";
  std::string name;
  for (char c : where)
    if (std::isalnum(static_cast<unsigned char>(c)) || (galleryNames_ && c == '_')) name += c;
    // "home / popup options" as home-popup-options.
    else if (!galleryNames_) name += '_';
    else if (!name.empty() && name.back() != '-') name += '-';
  const std::string file = (std::filesystem::path(shotDir_) / (prefix + name + ".png")).string();
  return snapshot_->Save(renderer->lastFrame(), file) ? file : "";
#else
  (void)where;
  (void)prefix;
  return "";
#endif
}

std::optional<Target> AppDriver::Find(const std::string& label) const {
  const std::string want = Upper(label);
  for (const Target& t : appbot::Pressable(targets_))
    if (Upper(t.label) == want) return t;
  // Drawn where a player sees it, though something else lies on top: a player
  // presses it all the same.
  for (const Target& t : Covered(targets_))
    if (Upper(t.label) == want) return t;
  return std::nullopt;
}

std::optional<Target> AppDriver::FindName(const std::string& fragment) const {
  for (const Target& t : appbot::Pressable(targets_))
    if (t.name.find(fragment) != std::string::npos) return t;
  for (const Target& t : Covered(targets_))
    if (t.name.find(fragment) != std::string::npos) return t;
  return std::nullopt;
}

void AppDriver::Press(const Target& t) {
  labels_.Interrupted(screen_, Now(), tally_.gamesStarted, faults_);
  ++tally_.presses;
  if (!t.reachable && !t.modal) CheckCovered({t}, screen_, faults_);
  progress_.Pressed(TargetKey(t));
  if (trace_)
    std::printf("%8.2f s  press %s \"%s\" on %s\n", Now(), t.name.c_str(), t.label.c_str(), screen_.Describe().c_str());
  labels_.Pressed(t, screen_, Now(), tally_.gamesStarted);
  session_.backend().PointerDown(t.center);
  Frame();
  for (const Target& now : targets_)
    if (now.object == t.object) {
      const engine::Vec2 moved = now.center - t.center;
      if (moved.x * moved.x + moved.y * moved.y > 64) labels_.Forget();
    }
  session_.backend().PointerUp();
  Frame();
}

void AppDriver::Tap(engine::Vec2 at) {
  labels_.Interrupted(screen_, Now(), tally_.gamesStarted, faults_);
  ++tally_.presses;
  session_.backend().PointerDown(at);
  Moving();
  session_.backend().PointerUp();
  Frame();
}

void AppDriver::Drag(engine::Vec2 from, engine::Vec2 to, int frames, int settle) {
  labels_.Interrupted(screen_, Now(), tally_.gamesStarted, faults_);
  ++tally_.drags;
  session_.backend().PointerDown(from);
  Moving();
  for (int i = 1; i <= frames; ++i) {
    session_.backend().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Moving();
  }
  for (int i = 0; i < settle; ++i) Moving();
  session_.backend().PointerUp();
  Frame();
}

void AppDriver::Escape() {
  labels_.Interrupted(screen_, Now(), tally_.gamesStarted, faults_);
  ++tally_.keys;
  session_.backend().PressKey(engine::Key::Escape);
  Frame();
}

const zolt::NormalGameScene::Parts* AppDriver::Game() const {
  if (!session_.running()) return nullptr;
  const auto* p = zolt::PlayScenes::Find(const_cast<AppSession&>(session_).engine());
  return p && p->environment && p->environment->gameObject().activeInHierarchy() ? p : nullptr;
}

bool AppDriver::GameWaits() const {
  const auto* g = Game();
  // The states exist once the game has built its machine.
  return g && g->pipeline->Machine() && !g->hud->GameOverShown() &&
         g->pipeline->CurrentState() == &g->pipeline->WaitPlayerActionState();
}

bool AppDriver::PlayTutorialStep() {
  const auto* g = Game();
  if (!g) return false;
  const auto tutorial = zolt::TutorialSceneExtension::Find(*g->environment->gameObject().scene());
  if (!tutorial.handler || !tutorial.handler->DuringTutorial()) return false;
  if (const auto& order = tutorial.utility->PendingOrder()) {
    Frame(30);
    zolt::ShapeObject* shape = g->tray->ShapeObjectsLoaded().at(static_cast<size_t>(order->containerOrder));
    ++tally_.drags;
    driver::DragAndDrop(session_.backend(), *g, driver::Move{shape, order->targetCell}, [this] { Moving(); });
    NoteFeature("tutorial drags");
    return true;
  }
  // The character's lines go on with a tap above the board.
  const engine::Vec2 at = driver::Screen(*g, g->board->GetPosition({5, 0}) + engine::Vec3{0, 2.5f, 0});
  session_.backend().PointerDown(at);
  Moving();
  session_.backend().PointerUp();
  Frame(18);
  return true;
}

bool AppDriver::PlayOneMove() {
  const auto* g = Game();
  if (!g) return false;
  auto m = driver::ChooseMove(*g);
  if (!m) return false;
  const int before = g->stepCounter->StepCount();
  ++tally_.drags;
  driver::DragAndDrop(session_.backend(), *g, *m, [this] { Moving(); }, 12);
  for (int i = 0; i < 600 && Game() && !GameWaits() && !Game()->hud->GameOverShown(); ++i) Moving();
  Frame();
  if (const auto* now = Game(); now && now->stepCounter->StepCount() != before) ++tally_.placements;
  return true;
}

}  // namespace appbot
