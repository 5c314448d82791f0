#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetHandle.h"

namespace engine {

class Engine;

// Assets loaded and released by key with reference counts. A key is registered with
// a loader; the first Load runs it (after the configured latency, else at once), later
// Loads share the result, and the asset unloads when every load has been released.
// One catalog per engine (reach it through the static calls).
class Addressables {
 public:
  explicit Addressables(Engine& engine);
  ~Addressables();
  Addressables(const Addressables&) = delete;
  Addressables& operator=(const Addressables&) = delete;

  template <typename T>
  using Loader = std::function<std::shared_ptr<T>()>;

  template <typename T>
  static void Register(const std::string& key, Loader<T> loader) {
    Catalog().RegisterRaw(key, typeid(T), [loader = std::move(loader)]() -> std::shared_ptr<void> { return loader(); });
  }
  // A load of an unregistered key, of the wrong type, or whose loader fails or
  // returns null finishes as Failed, with an error in the log.
  template <typename T>
  static AssetHandle<T> Load(const std::string& key) {
    return AssetHandle<T>(Catalog().LoadRaw(key, typeid(T)));
  }
  template <typename T>
  static void Release(AssetHandle<T>& handle) {
    handle.Release();
  }

  static bool IsRegistered(const std::string& key);
  static int RefCount(const std::string& key);
  static bool IsLoaded(const std::string& key);
  // How many times the key's loader has run (each load after a full release runs it again).
  static int LoaderRuns(const std::string& key);
  // Delay before loads complete, in unscaled milliseconds; per key overrides the default.
  static void SetLatencyMs(int ms);
  static void SetLatencyMs(const std::string& key, int ms);

  static Addressables& Catalog();

  void RegisterRaw(const std::string& key, std::type_index type, std::function<std::shared_ptr<void>()> loader);
  std::shared_ptr<detail::AssetOp> LoadRaw(const std::string& key, std::type_index type);
  void ReleaseOp(detail::AssetOp& op);

 private:
  void Finish(const std::shared_ptr<detail::AssetEntry>& entry);
  struct Registration {
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>()> loader;
    int runs = 0;
    int latencyMs = -1;
  };
  Engine& engine_;
  std::map<std::string, Registration> registry_;
  std::map<std::string, std::shared_ptr<detail::AssetEntry>> live_;
  int latencyMs_ = 0;
};

}  // namespace engine
