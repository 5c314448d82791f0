/*
 * Holds one set of records and content for the running engine and hands it out through Current.
 * Boot reuses a set that belongs to the running engine; otherwise it calls Create, which builds a
 * new set in dependency order, and then initializes the records.
 */
#include "core/scene/NormalGameServices.h"

#include "core/gameflow/GameTemplateLibrary.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/PlayerMasteryManager.h"
#include "core/records/RankManager.h"
#include "core/records/RemoteConfigFetcher.h"
#include "core/records/ScoreAccumulator.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/factories/DealingLibrary.h"
#include "engine/core/Engine.h"
#include "core/scene/GameSceneExtension.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/save/SaveManager.h"

namespace zolt {

namespace {
std::unique_ptr<NormalGameServices>& Slot() {
  static std::unique_ptr<NormalGameServices> s;
  return s;
}
}  // namespace

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
NormalGameServices::NormalGameServices() = default;
NormalGameServices::~NormalGameServices() = default;

NormalGameServices* NormalGameServices::Current() {
  NormalGameServices* s = Slot().get();
  // A set left over from another engine counts as absent, so the next Boot replaces it.
  return s && s->bootedFor_ == engine::Engine::Current() ? s : nullptr;
}

void NormalGameServices::Shutdown() { Slot().reset(); }

NormalGameServices& NormalGameServices::Boot() {
  // A set made by Create alone already counts as current: Boot then returns it without
  // initializing its records, which stays the job of whoever called Create.
  if (NormalGameServices* s = Current()) return *s;
  NormalGameServices& s = Create();
  s.InitializeRecords();
  return s;
}

void NormalGameServices::InitializeRecords() {
  currencies->Manager().Initialize();
  inventory->Initialize();
  highScores->Initialize();
  mastery->Initialize();
  rank->Initialize();
}

NormalGameServices& NormalGameServices::Create() {
  // The old set is destroyed before anything new is made. If a load below throws, the slot stays
  // empty and Current gives null.
  Slot().reset();
  auto s = std::make_unique<NormalGameServices>();
  Korvi::Save::SaveManager::Initialize();
  PlayCounter::Initialize();
  ScoreAccumulator::Initialize();
  RemoteConfigFetcher::SetDefaults();
  if (ShapeCatalog::Count() == 0) ShapeCatalog::LoadFromContent();

  s->currencies = Korvi::Currency::CurrencyAssets::Load();
  s->items = Korvi::ItemSystem::SimpleItemAssets::Load();
  s->inventory = std::make_unique<Korvi::ItemSystem::Inventory>();
  s->highScores = std::make_unique<HighScoreManager>();
  s->mastery = std::make_unique<PlayerMasteryManager>();
  s->rank = std::make_unique<RankManager>(&s->currencies->Manager(), s->currencies->Find("s_coin"));

  DealingRecords records;
  // The dealing library is given raw pointers to these managers. Members are destroyed in reverse
  // order of declaration, so dealing, declared after them, goes first; keep that order in the
  // struct.
  records.highScoreManager = s->highScores.get();
  records.playerMasteryManager = s->mastery.get();
  s->dealing = std::make_unique<DealingLibrary>(DealingLibrary::LoadFromContent(records));
  s->templates = std::make_unique<GameTemplateLibrary>(GameTemplateLibrary::LoadFromContent(*s->dealing));
  // Without this mark Current would not recognise the new set.
  s->bootedFor_ = engine::Engine::Current();
  Slot() = std::move(s);
  return *Slot();
}

}  // namespace zolt
