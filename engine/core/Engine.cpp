/*
 * Runs the frame loop and owns the scenes, the component registry and the queues of pending
 * destruction. Components enter the registry on their first activation, and Frame walks it by
 * index to call Start, Update and LateUpdate. Destroying a component only nulls its slot, so those
 * walks stay valid; Compact closes the gaps at the end of the frame. Destroy and scene unloading
 * are queued for EndOfFrame, while DestroyImmediate acts at once.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
// Settings reach disk at most this often while playing; pause, quit and shutdown
// always flush.
constexpr int64_t kSettingsFlushMicros = 1'000'000;
}  // namespace

Engine* Engine::Current() { return gCurrent; }

// The engine it replaces as current is remembered and restored by the destructor. The settings
// path stays empty without a data folder or with persistSettings off.
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = gCurrent;
  gCurrent = this;
  std::string settingsPath;
  if (!config_.dataPath.empty()) {
    // With an error code, a folder that cannot be made does not throw here.
    std::error_code ec;
    std::filesystem::create_directories(config_.dataPath, ec);
    if (config_.persistSettings) settingsPath = config_.dataPath + "/settings.json";
  }
  settings_ = std::make_unique<SettingsStore>(settingsPath);
  Random::Global().Seed(config_.seed);
  // This scene stays at index 0: PersistentScene returns the front, and name lookups and unloads
  // start at index 1.
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
}

Engine::~Engine() {
  // Unwind every waiting task first, while the objects they may touch still exist.
  scheduler_.CancelAll();
  // An extension's teardown may resume code that asks for another extension: take
  // the list out first so that nothing is added to a vector being emptied.
  for (int round = 0; round < 8 && !extensions_.empty(); ++round) {
    auto extensions = std::move(extensions_);
    extensions_.clear();
    while (!extensions.empty()) extensions.pop_back();
  }
  // Catches tasks that the extensions' teardown started or resumed; the call after the scenes does
  // the same for OnDestroy.
  scheduler_.CancelAll();
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    auto& roots = (*it)->roots_;
    while (!roots.empty()) DestroyNow(*roots.back());
  }
  scheduler_.CancelAll();
  settings_->Flush();
  // Lines the writers posted meanwhile reach the sinks while the engine is still whole.
  Log::DeliverPosted();
  scenes_.clear();
  // Restored last, so that the teardown code above still finds this engine through Current().
  gCurrent = previous_;
}

int Engine::AddHook(Phase phase, std::function<void()> fn) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

// Only empties the function, so the indexes of a running RunHooks stay valid. RunHooks erases the
// entry when its pass ends.
void Engine::RemoveHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(Phase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    // Called through a copy: the hook may remove itself, or add one and make the vector
    // reallocate.
    auto fn = hooks_[i].fn;
    fn();
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

// Time is kept in whole microseconds. A dt of 0.02 s is 20000, and at timeScale 0.5 the scaled
// clock advances 10000; a negative dt counts as 0.
void Engine::Frame(double dtSeconds) {
  int64_t dt = std::max<int64_t>(0, std::llround(dtSeconds * 1e6));
  int64_t scaled = std::llround(static_cast<double>(dt) * time_.timeScale);
  time_.frameCount++;
  time_.unscaledDeltaMicros = dt;
  time_.deltaMicros = scaled;
  time_.unscaledMicros += dt;
  time_.scaledMicros += scaled;

  RunHooks(Phase::Input);

  // The count is fixed for both passes, so a component that awakes during them gets Start and
  // Update from the next frame on. Access by index survives a reallocation of the vector.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->on_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->on_ && c->started_) c->Update();
  }

  scheduler_.Tick(time_.scaledMicros, time_.unscaledMicros);
  RunHooks(Phase::Tweens);

  const size_t m = components_.size();
  for (size_t i = 0; i < m; ++i) {
    Component* c = components_[i];
    // A component added since the Start pass is inside this count, but started_ keeps it out until
    // its Start has run.
    if (c && c->on_ && c->started_) c->LateUpdate();
  }

  EndOfFrame();
  RunHooks(Phase::EndOfFrame);
  RunHooks(Phase::Render);
}

void Engine::EndOfFrame() {
  // Destruction may queue more destruction (OnDestroy of one destroys another).
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    // Each round takes the queues out first, so what OnDestroy queues goes to the next round.
    // After 16 rounds the remainder waits for the next frame.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) DestroyComponentNow(*c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* g : objs) DestroyNow(*g);
  }
  if (!unloadQueue_.empty()) {
    auto names = std::move(unloadQueue_);
    unloadQueue_.clear();
    for (auto& name : names) {
      auto it = std::find_if(scenes_.begin() + 1, scenes_.end(), [&](auto& s) { return s->name() == name; });
      if (it == scenes_.end()) continue;
      auto& roots = (*it)->roots_;
      while (!roots.empty()) DestroyNow(*roots.back());
      scenes_.erase(it);
    }
  }
  if (compactNeeded_) Compact();
  // Measured in unscaled time, so a timeScale of 0 does not hold saving back. After a save at 5.0
  // s, the next one here comes at 6.0 s or later.
  if (settings_->dirty() && time_.unscaledMicros - lastSettingsFlush_ >= kSettingsFlushMicros) {
    settings_->Save();
    lastSettingsFlush_ = time_.unscaledMicros;
  }
  Log::DeliverPosted();
}

// Indexes must be renumbered, since destruction finds its slot by them: [A, null, B] becomes [A,
// B] and B's index goes from 2 to 1.
void Engine::Compact() {
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
  compactNeeded_ = false;
}

// Awake runs once, on the first activation, even for a disabled component. on_ pairs OnEnable with
// OnDisable, so neither repeats without the other between.
void Engine::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.registryIndex_ = static_cast<int>(components_.size());
    components_.push_back(&c);
    c.Awake();
    if (c.destroyed_ || !c.go_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.on_) {
    c.on_ = true;
    c.OnEnable();
  }
}

void Engine::Deactivate(Component& c) {
  if (c.on_) {
    c.on_ = false;
    c.OnDisable();
  }
}

// Marks the whole subtree, so a later Destroy of a child is ignored: the queued ancestor takes it
// along.
void Engine::MarkPending(GameObject& go) {
  go.pendingDestroy_ = true;
  for (auto& ch : go.children_) MarkPending(*ch);
}

void Engine::Destroy(GameObject& go) {
  if (go.destroyed_ || go.pendingDestroy_) return;
  MarkPending(go);
  destroyQueue_.push_back(&go);
}

void Engine::Destroy(Component& c) {
  if (c.destroyed_ || c.pendingDestroy_) return;
  c.pendingDestroy_ = true;
  componentDestroyQueue_.push_back(&c);
}

void Engine::DestroyImmediate(GameObject& go) {
  if (go.destroyed_) return;
  std::erase(destroyQueue_, &go);
  DestroyNow(go);
}

// The order is OnDisable, OnDestroy if it ever awoke, the destroy callbacks, then cancelling its
// lifetime. The object is freed only after that.
void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  GameObject* go = c.go_;
  Deactivate(c);
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  c.RunDestroyCallbacks();
  c.lifetime_.Cancel();
  if (c.registryIndex_ >= 0 && static_cast<size_t>(c.registryIndex_) < components_.size() &&
      components_[static_cast<size_t>(c.registryIndex_)] == &c) {
    components_[static_cast<size_t>(c.registryIndex_)] = nullptr;
    compactNeeded_ = true;
  }
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Moved out first, so the list no longer holds the component when its destructor runs.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
  }
}

void Engine::DestroyNow(GameObject& go) {
  if (go.destroyed_) return;
  // Children first, so that a parent's OnDestroy sees its children gone.
  while (!go.children_.empty()) {
    GameObject& child = *go.children_.back();
    DestroyNow(child);
  }
  // Every component is switched off before the first OnDestroy, so none is still enabled when a
  // neighbour is torn down.
  for (size_t i = 0; i < go.components_.size(); ++i) Deactivate(*go.components_[i]);
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.awoken_ && !c.destroyed_) c.OnDestroy();
    c.destroyed_ = true;
    c.RunDestroyCallbacks();
    c.lifetime_.Cancel();
    if (c.registryIndex_ >= 0 && static_cast<size_t>(c.registryIndex_) < components_.size() &&
        components_[static_cast<size_t>(c.registryIndex_)] == &c) {
      components_[static_cast<size_t>(c.registryIndex_)] = nullptr;
      compactNeeded_ = true;
    }
  }
  go.destroyed_ = true;
  std::erase(destroyQueue_, &go);
  // Queued requests for this object's components would otherwise point at freed memory.
  std::erase_if(componentDestroyQueue_, [&](Component* c) { return c->go_ == &go; });
  auto& list = go.SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &go; });
  if (it != list.end()) {
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
  }
}

void Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  builders_[name] = std::move(builder);
}

// The scene is added before its builder runs, so it is already the ActiveScene, where CreateObject
// puts parentless objects. An unknown name throws.
Scene& Engine::LoadScene(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) throw std::invalid_argument("no scene named " + name);
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene& scene = *scenes_.back();
  it->second(scene);
  return scene;
}

Task<Scene*> Engine::LoadSceneAsync(std::string name) {
  Scene& scene = LoadScene(name);
  // Like a streamed load, the scene is ready for the caller in the next frame.
  co_await NextFrame();
  co_return &scene;
}

Task<> Engine::UnloadSceneAsync(std::string name) {
  if (!GetScene(name)) co_return;
  // GetScene stops finding the scene at once; its objects live until EndOfFrame handles the queue.
  if (Scene* s = GetScene(name)) s->loaded_ = false;
  unloadQueue_.push_back(name);
  co_await NextFrame();
}

Scene* Engine::GetScene(const std::string& name) const {
  for (size_t i = 1; i < scenes_.size(); ++i)
    if (scenes_[i]->name() == name && scenes_[i]->loaded_) return scenes_[i].get();
  return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

// Without a parent the object goes into the newest scene, which is the persistent one while no
// other is loaded.
GameObject& Engine::CreateObject(std::string name, Transform* parent) {
  if (parent) return parent->gameObject().AddChild(std::move(name));
  return ActiveScene().CreateObject(std::move(name));
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject& go = CreateObject(prefab.name(), parent);
  prefab.Build(go);
  return go;
}

// The registry holds only components that have reached Awake. Those added by a callback are not
// visited in this pass.
void Engine::ForEachAwake(const std::function<void(Component&)>& fn) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && !c->destroyed_) fn(*c);
}

// The flag changes before the callbacks, so they read the new state; saving afterwards includes
// settings they changed.
void Engine::NotifyPause(bool paused) {
  paused_ = paused;
  ForEachAwake([&](Component& c) { c.OnApplicationPause(paused); });
  if (paused) settings_->Save();
}

void Engine::NotifyFocus(bool focused) {
  focused_ = focused;
  ForEachAwake([&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
  if (quitNotified_) return;
  quitNotified_ = true;
  ForEachAwake([&](Component& c) { c.OnApplicationQuit(); });
  settings_->Save();
}

// Only raises a flag, which Frame does not check; the running frame completes.
void Engine::RequestQuit() { quitRequested_ = true; }

// Slots of destroyed components stay null until Compact, so they are left out.
size_t Engine::ComponentCount() const {
  return static_cast<size_t>(std::count_if(components_.begin(), components_.end(), [](auto* c) { return c; }));
}

}  // namespace engine
