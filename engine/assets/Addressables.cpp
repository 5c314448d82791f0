/*
 * Keeps one shared entry per live key and counts the loads that use it. LoadRaw joins an existing
 * entry or creates one, which Finish completes at once or from a scheduler timer. Releasing a
 * handle leads through ReleaseAssetOp to ReleaseOp, which unloads the entry when its count reaches
 * zero. The registry of loaders is separate, so a key can be loaded again after it was unloaded.
 */
#include "engine/assets/Addressables.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
void ReleaseAssetOp(AssetOp& op) {
  if (op.released) return;
  // Copies of a handle share this op, so marking it first makes a second release do nothing, even
  // with no engine left.
  op.released = true;
  Engine* e = Engine::Current();
  if (auto* catalog = e ? e->FindExtension<Addressables>() : nullptr) catalog->ReleaseOp(op);
}
}  // namespace detail

Addressables::Addressables(Engine& engine) : engine_(engine) {}

Addressables::~Addressables() {
  for (auto& [key, entry] : live_) {
    // Pending timers capture this catalog, so they are cancelled before it goes away.
    if (entry->pendingTimer) engine_.GetScheduler().Cancel(entry->pendingTimer);
    entry->unloaded = true;
    entry->asset.reset();
    entry->ready.TrySetCanceled();
  }
}

Addressables& Addressables::Catalog() { return Engine::Current()->Extension<Addressables>(); }

bool Addressables::IsRegistered(const std::string& key) { return Catalog().registry_.count(key) > 0; }

int Addressables::RefCount(const std::string& key) {
  auto& c = Catalog();
  auto it = c.live_.find(key);
  return it == c.live_.end() ? 0 : it->second->refs;
}

bool Addressables::IsLoaded(const std::string& key) {
  auto& c = Catalog();
  auto it = c.live_.find(key);
  return it != c.live_.end() && it->second->done && !it->second->failed;
}

int Addressables::LoaderRuns(const std::string& key) {
  auto& c = Catalog();
  auto it = c.registry_.find(key);
  return it == c.registry_.end() ? 0 : it->second.runs;
}

void Addressables::SetLatencyMs(int ms) { Catalog().latencyMs_ = ms < 0 ? 0 : ms; }

// Creates the registry entry if needed, so a latency can be set before the loader is registered. A
// negative value falls back to the default.
void Addressables::SetLatencyMs(const std::string& key, int ms) { Catalog().registry_[key].latencyMs = ms; }

void Addressables::RegisterRaw(const std::string& key, std::type_index type,
                               std::function<std::shared_ptr<void>()> loader) {
  // Registering again replaces the type and loader but keeps the run count and latency; an asset
  // already live is untouched.
  auto& r = registry_[key];
  r.type = type;
  r.loader = std::move(loader);
}

std::shared_ptr<detail::AssetOp> Addressables::LoadRaw(const std::string& key, std::type_index type) {
  auto op = std::make_shared<detail::AssetOp>();
  auto it = live_.find(key);
  if (it != live_.end()) {
    if (it->second->type != type) {
      // Same key asked as another type: this handle fails, the asset stays.
      Log::Error("Addressables: \"{0}\" is not of the requested type", key);
      // This private entry never enters live_, so releasing its handle cannot lower the real
      // asset's count.
      auto failed = std::make_shared<detail::AssetEntry>();
      failed->key = key;
      failed->type = type;
      failed->done = failed->failed = true;
      failed->ready.TrySetResult();
      op->entry = failed;
      return op;
    }
    // A failed load also stays live, so later loads share the failure until all of them are
    // released.
    op->entry = it->second;
    op->entry->refs++;
    return op;
  }
  auto entry = std::make_shared<detail::AssetEntry>();
  entry->key = key;
  entry->type = type;
  entry->refs = 1;
  op->entry = entry;
  // Goes in before Finish, so a load of the same key made by the loader joins this entry instead
  // of starting another.
  live_[key] = entry;
  auto reg = registry_.find(key);
  // A key's own latency of 0 counts as set: it loads at once even when the default is 200.
  int latency = reg != registry_.end() && reg->second.latencyMs >= 0 ? reg->second.latencyMs : latencyMs_;
  if (latency <= 0) {
    Finish(entry);
  } else {
    // The timer holds the entry weakly, so a waiting load does not keep a released entry alive.
    std::weak_ptr<detail::AssetEntry> weak = entry;
    entry->pendingTimer = engine_.GetScheduler().After(
        static_cast<int64_t>(latency) * 1000, TimeKind::Unscaled, [this, weak](bool canceled) {
          auto e = weak.lock();
          if (canceled || !e || e->unloaded) return;
          e->pendingTimer = 0;
          Finish(e);
        });
  }
  return op;
}

void Addressables::Finish(const std::shared_ptr<detail::AssetEntry>& entry) {
  auto reg = registry_.find(entry->key);
  if (reg == registry_.end() || !reg->second.loader) {
    Log::Error("Addressables: no asset registered under \"{0}\"", entry->key);
    entry->failed = true;
  } else if (reg->second.type != entry->type) {
    Log::Error("Addressables: \"{0}\" is not of the requested type", entry->key);
    entry->failed = true;
  } else {
    reg->second.runs++;
    try {
      entry->asset = reg->second.loader();
    } catch (const std::exception& e) {
      Log::Error("Addressables: loading \"{0}\" failed: {1}", entry->key, e.what());
    }
    // Covers both a loader that returned null and one whose exception was caught above.
    entry->failed = entry->asset == nullptr;
  }
  entry->done = true;
  // The list is moved out after done is set, so a callback that calls Completed runs its function
  // at once and does not grow the list being walked.
  auto callbacks = std::move(entry->onDone);
  entry->onDone.clear();
  entry->ready.TrySetResult();
  for (auto& fn : callbacks) fn();
}

void Addressables::ReleaseOp(detail::AssetOp& op) {
  auto entry = op.entry;
  auto it = live_.find(entry->key);
  if (it == live_.end() || it->second != entry) return;  // a failed type-mismatch handle
  if (--entry->refs > 0) return;
  // Leaving the map first means a later load builds a fresh entry and runs the loader again.
  live_.erase(it);
  if (entry->pendingTimer) engine_.GetScheduler().Cancel(entry->pendingTimer);
  entry->pendingTimer = 0;
  entry->unloaded = true;
  entry->asset.reset();
  entry->onDone.clear();
  entry->ready.TrySetCanceled();
}

}  // namespace engine
