/*
 * Brings a game from an opened template to running turns. StartAsync copies the template, prepares
 * the registry and the mode's loader, then continues a save or lays out the template, and only
 * then announces the start and begins progress. A restart keeps that preparation and just resets,
 * lays the template out again and restarts progress. A failed start is logged and reported through
 * the failure subject, and no done signal follows.
 */
#include "core/gameflow/GameLoader.h"

#include <exception>

#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/gameflow/GameStarter.h"
#include "core/modes/IGamePlayPipeline.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/records/PlayCounter.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeFactory.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zolt {

namespace {
// The signals are process-wide and built on first use, so listeners can subscribe before any
// loader exists.
engine::Subject<engine::Unit>& LoadingDone() {
  static engine::Subject<engine::Unit> s;
  return s;
}
engine::Subject<std::string>& LoadingFailed() {
  static engine::Subject<std::string> s;
  return s;
}
}  // namespace

engine::Event<>& GameLoader::OnStartPlay() {
  static engine::Event<> e;
  return e;
}

engine::Observable<engine::Unit> GameLoader::OnGameLoadingDone() { return LoadingDone().AsObservable(); }

engine::Observable<std::string> GameLoader::OnGameLoadingFailed() { return LoadingFailed().AsObservable(); }

void GameLoader::Start() { StartAsync().Forget(); }

engine::Task<> GameLoader::StartAsync() {
  co_await engine::BindTo(LifetimeToken());
  try {
    // The template is copied into a member, so later restarts do not depend on what GameStarter
    // holds by then.
    const GameTemplate* t = GameStarter::Template();
    if (!t) throw std::logic_error("no game template was opened");
    _gameTemplate = *t;
    _gameMode = _gameTemplate.gameMode;
    _templateIdx = _gameTemplate.index;
    gameEnvironment->GameSerial = GameStarter::GetSerial(_gameMode, _templateIdx);
    gameEnvironment->Register(*this);

    // Preparation comes before loading: both a save and a template need the registered parts, and
    // LoadTemplate fetches the board and the tray from the registry.
    PrepareGame();
    co_await engine::Delay(kPrepareDelayMs);

    GameStartEvent::StartType type;
    const bool saved = gameEnvironment->HaveSaveFile();
    // Loading is tried only when a save exists. If it fails, the start goes on as a new game
    // instead of reporting an error.
    if (saved && gameEnvironment->Load()) {
      type = GameStartEvent::StartType::CONTINUE;
    } else {
      type = GameStartEvent::StartType::NEW;
      // A save that could not be read may have been taken in part.
      if (saved) gameEnvironment->Reset();
      // A new game counts from zero, also where an abandoned game left its counts.
      if (gameEnvironment->Has<StepCounter>()) gameEnvironment->Get<StepCounter>().ResetCount();
      PlayTimer::Timer = 0;
      LoadTemplate();
    }
    // Sent after the state is loaded or laid out, so handlers that look at the board find this
    // game's content.
    EventBroadcaster::Broadcast(GameStartEvent(_gameMode, _templateIdx, type, PlayCounter::PlayCount().Value()));
    _gamePlayLoaderInstance->SetupAfterLoad();
    _gamePlayLoaderInstance->RunAddedSetupAfterLoad(*gameEnvironment);
    // Not awaited: queued interrupters (the tutorial) run inside the game.
    gameEnvironment->Get<IGamePlayPipeline>().StartProgress(type == GameStartEvent::StartType::NEW).Forget();
  } catch (const std::exception& e) {
    engine::Log::Error("GameLoader :: the game did not start: {0}", e.what());
    LoadingFailed().OnNext(e.what());
    // Leaves before the done signal and OnStartPlay, so listeners hear of either a failure or a
    // finished start.
    co_return;
  }
  // Sent for the first start only; a restart raises OnStartPlay without it.
  LoadingDone().OnNext(engine::Unit{});
  OnStartPlay().Invoke();
}

void GameLoader::PrepareGame() {
  gameEnvironment->Register<GameTemplate>(_gameTemplate);
  // Checked before the factory is dereferenced below and initialized at the end.
  if (!_gameTemplate.shapeFactory) throw std::logic_error("the template has no dealing rule");
  gameEnvironment->Register<ShapeFactory>(*_gameTemplate.shapeFactory);
  // The mode's loader is part of the play scene.
  for (auto& root : gameObject().scene()->roots())
    if ((_gamePlayLoaderInstance = root->GetComponentInChildren<GamePlayLoader>(true))) break;
  // The search stops at the first root holding a loader and leaves the pointer null when none
  // does.
  if (!_gamePlayLoaderInstance) throw std::logic_error("the play scene has no game-play loader");
  _gamePlayLoaderInstance->SetupBeforeLoad();
  _gamePlayLoaderInstance->RunAddedSetupBeforeLoad(*gameEnvironment);
  // Comes last, after both setup steps, so the factory can look up what they registered.
  _gameTemplate.shapeFactory->Initialize(*gameEnvironment);
}

// Lays out the template's own board and opening shapes. A template without custom cells leaves the
// board as it is, and one without presets queues nothing.
void GameLoader::LoadTemplate() {
  if (!_gameTemplate.customMap.cellData->empty()) {
    // Serials are lower case: the counter-block form is never chosen.
    const bool counters = gameEnvironment->GameSerial.starts_with("NUMB");
    gameEnvironment->Get<GameBoardObject>().LoadSaveData(_gameTemplate.customMap.Convert(counters));
  }
  ShapeObjectPanel& tray = gameEnvironment->Get<ShapeObjectPanel>();
  for (const GameTemplate::ShapePreset& p : _gameTemplate.shapePresets) {
    std::vector<const Shape*> shapes;
    // The order of the three ids is kept, and a set is queued only once all its shapes are found.
    // An unknown id throws, leaving earlier sets in the tray.
    for (int id : {p.shape0, p.shape1, p.shape2}) {
      const Shape* s = ShapeCatalog::LoadById(id);
      if (!s) throw std::runtime_error("preset shape " + std::to_string(id) + " is not in the catalogue");
      shapes.push_back(s);
    }
    tray.EnqueuePreset(std::move(shapes));
  }
}

engine::Task<> GameLoader::Reload() {
  // Must precede LoadTemplate, since a reset after it would wipe the board and presets just laid
  // out.
  gameEnvironment->Reset();
  co_await engine::Delay(kReloadDelayMs);
  LoadTemplate();
  // Awaited here, unlike in StartAsync, so OnStartPlay comes after progress has returned. True
  // marks the game as new.
  co_await gameEnvironment->Get<IGamePlayPipeline>().StartProgress(true);
  OnStartPlay().Invoke();
}

engine::Task<> GameLoader::Restart(GameStartEvent::StartType type) {
  co_await engine::BindTo(LifetimeToken());
  co_await Reload();
  // On a restart this event follows OnStartPlay, while a first start sends it before progress
  // begins. The play count is read at this moment, after the reload.
  EventBroadcaster::Broadcast(GameStartEvent(_gameMode, _templateIdx, type, PlayCounter::PlayCount().Value()));
}

engine::Task<> GameLoader::RestartFromGameOver() { return Restart(GameStartEvent::StartType::RESTART_GAMEOVER); }

engine::Task<> GameLoader::RestartFromPause() { return Restart(GameStartEvent::StartType::RESTART_PAUSE); }

}  // namespace zolt
