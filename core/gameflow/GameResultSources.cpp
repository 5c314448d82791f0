/*
 * Finds the optional feature sources in a game's registry by their interface type and hands back a
 * pointer to the registered object, or null.
 */
#include "core/gameflow/GameResultSources.h"

#include "core/environment/GameEnvironment.h"

namespace zolt {

namespace {
template <typename T>
T* Lookup(const GameEnvironment* environment) {
  // Has is asked before Get, so a missing source ends as null; callers must check for it before
  // reading.
  return environment && environment->Has<T>() ? &environment->Get<T>() : nullptr;
}
}  // namespace

const IItemUseCountSource* GameResultSources::Items(const GameEnvironment* e) { return Lookup<IItemUseCountSource>(e); }
const IReviveStateSource* GameResultSources::Revive(const GameEnvironment* e) { return Lookup<IReviveStateSource>(e); }
IMissionCompletionSource* GameResultSources::Missions(const GameEnvironment* e) {
  return Lookup<IMissionCompletionSource>(e);
}
const ICoinBlockCountSource* GameResultSources::CoinBlocks(const GameEnvironment* e) {
  return Lookup<ICoinBlockCountSource>(e);
}

}  // namespace zolt
