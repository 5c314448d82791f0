#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

class SettingsStore;

struct EngineConfig {
  std::string dataPath;     // persistent data folder; created when missing
  uint32_t seed = 12345;    // seeds Random::Global()
  bool persistSettings = true;
};

// The frame loop. One frame, in this order:
//   1. time advances; 2. input of the frame is taken; 3. Start of components not yet
//   started, then Update; 4. due timers and task waits; 5. tweens (the Tweens
//   phase hooks); 6. LateUpdate; 7. end-of-frame destruction, scene unloads and the
//   settings flush; 8. render (the Render phase hooks).
// Only one engine runs at a time; Engine::Current() finds it.
class Engine {
 public:
  enum class Phase { Input, Tweens, EndOfFrame, Render };

  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Runs one frame that lasts dtSeconds of unscaled time.
  void Frame(double dtSeconds);

  const EngineConfig& config() const { return config_; }
  Scheduler& GetScheduler() { return scheduler_; }
  const TimeState& time() const { return time_; }
  void SetTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  Input& input() { return input_; }
  SettingsStore& settings() { return *settings_; }
  Random& random() { return Random::Global(); }

  // Hooks run at their phase of every frame, in registration order.
  int AddHook(Phase phase, std::function<void()> fn);
  void RemoveHook(int id);

  // Scenes: builders registered by name, loaded additively.
  void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
  Scene& LoadScene(const std::string& name);
  Task<Scene*> LoadSceneAsync(std::string name);
  Task<> UnloadSceneAsync(std::string name);
  Scene* GetScene(const std::string& name) const;
  Scene& PersistentScene() { return *scenes_.front(); }
  Scene& ActiveScene() { return *scenes_.back(); }
  std::vector<Scene*> LoadedScenes() const;

  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Destroyed at the end of this frame.
  void Destroy(GameObject& go);
  void Destroy(Component& c);
  void DestroyImmediate(GameObject& go);

  // Application notifications, delivered to every awake component.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }
  bool isPaused() const { return paused_; }
  bool isFocused() const { return focused_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  size_t ComponentCount() const;

  // Engine-wide services built on first use (the tween manager, the UI event
  // system, ...): one instance of T per engine, made with T(Engine&), destroyed in
  // reverse order of creation when the engine shuts down.
  template <typename T>
  T& Extension() {
    for (auto& e : extensions_)
      if (e.type == &typeid(T)) return *static_cast<T*>(e.ptr.get());
    auto owned = std::make_shared<T>(*this);
    T& ref = *owned;
    extensions_.push_back({&typeid(T), std::shared_ptr<void>(owned)});
    return ref;
  }
  template <typename T>
  T* FindExtension() {
    for (auto& e : extensions_)
      if (e.type == &typeid(T)) return static_cast<T*>(e.ptr.get());
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Component;
  void Activate(Component& c);
  void Deactivate(Component& c);
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void MarkPending(GameObject& go);
  void RunHooks(Phase phase);
  void EndOfFrame();
  void Compact();
  void ForEachAwake(const std::function<void(Component&)>& fn);

  EngineConfig config_;
  TimeState time_;
  Scheduler scheduler_;
  Input input_;
  std::unique_ptr<SettingsStore> settings_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unordered_map<std::string, std::function<void(Scene&)>> builders_;
  std::vector<Component*> components_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::string> unloadQueue_;
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  struct ExtensionSlot {
    const std::type_info* type;
    std::shared_ptr<void> ptr;
  };
  std::vector<ExtensionSlot> extensions_;
  int nextHookId_ = 1;
  bool compactNeeded_ = false;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  bool paused_ = false;
  bool focused_ = true;
  int targetFrameRate_ = 60;
  Engine* previous_ = nullptr;
  int64_t lastSettingsFlush_ = 0;
};

}  // namespace engine
