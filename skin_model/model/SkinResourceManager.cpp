/*
 * Keeps the loads of skins' block and theme parts in two maps that belong to the running engine. A
 * skin arriving from the equipment slot becomes current and passes through LoadSkin, which starts
 * whichever part has no handle yet. The polling and waiting calls pass through LoadSkin as well,
 * so their map lookups find an entry. UnloadUnusedSkins drops the handles of all but the current
 * skin, and a later request for a dropped skin loads it again.
 */
#include "skin_model/model/SkinResourceManager.h"

#include <map>
#include <stdexcept>

#include "engine/assets/AssetHandle.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/reactive/Subscription.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

namespace {

// One per engine: handles belong to that engine's asset catalogue, and a new engine
// starts with nothing loaded.
struct ResourceState {
  explicit ResourceState(engine::Engine&) {}
  // The keys are shared pointers, so a skin stays alive for as long as it has an entry here.
  std::map<std::shared_ptr<IntegratedSkin>, engine::AssetHandle<BlockSkin>> blockLoadOperations;
  std::map<std::shared_ptr<IntegratedSkin>, engine::AssetHandle<ThemeSkin>> themeLoadOperations;
  std::shared_ptr<IntegratedSkin> currentSkin;
  engine::Subscription equipmentLink;
};

// Throws std::logic_error when no engine is current, so callers can use the reference without a
// check.
ResourceState& State() {
  if (engine::Engine* e = engine::Engine::Current()) return e->Extension<ResourceState>();
  throw std::logic_error("SkinResourceManager :: no running engine");
}

}  // namespace

void SkinResourceManager::LinkEquipment(const Equipment& equipment) {
  ResourceState& s = State();
  s.equipmentLink = equipment.GetReactiveItem<IntegratedSkin>("skin").Subscribe(
      [](const std::shared_ptr<IntegratedSkin>& skin) { LoadCurrentSkin(skin); });
}

void SkinResourceManager::LoadCurrentSkin(const std::shared_ptr<IntegratedSkin>& skin) {
  // Null is accepted: it clears the current skin, and LoadSkin then does nothing.
  State().currentSkin = skin;
  LoadSkin(skin);
}

void SkinResourceManager::LoadSkin(const std::shared_ptr<IntegratedSkin>& skin) {
  if (!skin) return;
  ResourceState& s = State();
  // The check comes before emplace because the argument is evaluated either way: without it,
  // LoadBlockSkin would run again even when emplace kept the old entry. Each part is checked by
  // itself.
  if (!s.blockLoadOperations.contains(skin)) s.blockLoadOperations.emplace(skin, skin->LoadBlockSkin());
  if (!s.themeLoadOperations.contains(skin)) s.themeLoadOperations.emplace(skin, skin->LoadThemeSkin());
}

bool SkinResourceManager::IsSkinLoadingDone(const std::shared_ptr<IntegratedSkin>& skin) {
  if (!skin) return false;
  // A skin released by a game's close (a preview kept it) loads again rather than failing.
  LoadSkin(skin);
  ResourceState& s = State();
  return s.blockLoadOperations.at(skin).IsDone() && s.themeLoadOperations.at(skin).IsDone();
}

// The skin is taken by value so that the coroutine owns it while suspended; a reference could
// dangle once the caller moves on.
engine::Task<> SkinResourceManager::WaitSkinLoadingDone(std::shared_ptr<IntegratedSkin> skin) {
  if (!skin) co_return;
  LoadSkin(skin);
  ResourceState& s = State();
  // Copies: the handles stay valid if the maps change while this waits.
  engine::AssetHandle<BlockSkin> block = s.blockLoadOperations.at(skin);
  engine::AssetHandle<ThemeSkin> theme = s.themeLoadOperations.at(skin);
  // The handle is a by-value parameter and nothing is captured, so each small coroutine carries
  // its own copy across the wait.
  auto waitBlock = [](engine::AssetHandle<BlockSkin> h) -> engine::Task<> { co_await h.Wait(); };
  auto waitTheme = [](engine::AssetHandle<ThemeSkin> h) -> engine::Task<> { co_await h.Wait(); };
  co_await engine::WhenAll(waitBlock(block), waitTheme(theme));
}

engine::Task<> SkinResourceManager::WaitCurrentSkinLoadingDone() {
  // Taken once at the start: if another skin becomes current during the wait, this still waits for
  // the first.
  std::shared_ptr<IntegratedSkin> current = State().currentSkin;
  if (!current) co_return;
  co_await WaitSkinLoadingDone(current);
}

namespace {
template <typename Map>
void ReleaseAllBut(Map& loads, const std::shared_ptr<IntegratedSkin>& keep) {
  // Takes the next iterator from erase, since the erased one can't be advanced. With entries A, B,
  // C and B kept, A and C are released and B stays. A null keep matches no entry, as LoadSkin
  // never stores a null key, so everything is released.
  for (auto it = loads.begin(); it != loads.end();) {
    if (it->first == keep) {
      ++it;
      continue;
    }
    it->second.Release();  // the part counts as absent from now on
    it = loads.erase(it);
  }
}
}  // namespace

void SkinResourceManager::UnloadUnusedSkins() {
  ResourceState& s = State();
  ReleaseAllBut(s.blockLoadOperations, s.currentSkin);
  ReleaseAllBut(s.themeLoadOperations, s.currentSkin);
}

std::shared_ptr<IntegratedSkin> SkinResourceManager::CurrentSkin() { return State().currentSkin; }

bool SkinResourceManager::HasLoads(const IntegratedSkin& skin) {
  ResourceState& s = State();
  // Compares addresses, as the caller has only a reference and the maps are keyed by shared
  // pointer. An entry in either map is enough.
  for (const auto& [k, h] : s.blockLoadOperations)
    if (k.get() == &skin) return true;
  for (const auto& [k, h] : s.themeLoadOperations)
    if (k.get() == &skin) return true;
  return false;
}

}  // namespace zolt
