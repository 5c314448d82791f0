// The skin record: clamped block lookups, parts that load on demand and the
// fetches that wait for them, the catalogue, the name table and the set of skins.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/SkinManager.h"
#include "skin_model/model/SkinNameTable.h"

namespace {

using zolt::BlockSkin;
using zolt::IntegratedSkin;
using zolt::SkinTier;
using zolt::ThemeSkin;

// Builds entries that can be told apart by colour alone: entry i has 0.1 * i as the red of its
// sprite and as the green of its effect, so entry 3 carries 0.3 in both. A count of 0 gives a skin
// with no entries.
std::shared_ptr<BlockSkin> Blocks(int count) {
  std::vector<BlockSkin::Entry> entries;
  for (int i = 0; i < count; ++i) entries.push_back({{"block", {0.1f * i, 0, 0, 1}}, {0, 0.1f * i, 0, 1}});
  return std::make_shared<BlockSkin>(std::move(entries));
}

TEST(BlockSkinTest, LookupsClampTheIndexIntoTheEntries) {
  auto blocks = Blocks(7);
  const struct {
    int index, entry;
  } cases[] = {{-3, 0}, {0, 0}, {3, 3}, {6, 6}, {7, 6}, {99, 6}};
  // Indexes below zero answer as entry 0 and those past the end as the last entry, so with seven
  // entries 7 and 99 both give entry 6. Exact float comparison works because the expected colour
  // repeats the 0.1f multiplication used in Blocks.
  for (const auto& c : cases) {
    EXPECT_EQ(blocks->At(c.index).sprite.color, blocks->At(c.entry).sprite.color) << c.index;
    EXPECT_EQ(blocks->GetBlockEffectColor(c.index), (engine::Color{0, 0.1f * c.entry, 0, 1})) << c.index;
  }
  EXPECT_TRUE(blocks->GetBlockSprite(99));
  // With no entries there is nothing to clamp to, so even index 0 throws.
  EXPECT_THROW(Blocks(0)->GetBlockSprite(0), std::out_of_range);
}

// A skin whose parts come from the asset system with a load latency.
class SkinPartsTest : public ::testing::Test {
 protected:
  // The keys registered here must match the references in the skin's definition below. Members are
  // built before this body runs, so the backend already exists. The block loader counts its runs,
  // which lets tests tell a real load from a shared one.
  SkinPartsTest() {
    engine::Addressables::Register<BlockSkin>("t#block", [this] {
      ++blockLoads;
      return Blocks(3);
    });
    engine::Addressables::Register<ThemeSkin>("t#theme", [] { return std::make_shared<ThemeSkin>(); });
    engine::Addressables::SetLatencyMs(100);
  }
  std::shared_ptr<IntegratedSkin> skin = std::make_shared<IntegratedSkin>(
      IntegratedSkin::Definition{7, "skin_t", "t", SkinTier::Special, "nick_t", "t#block", "t#theme", {}});
  engine::HeadlessBackend backend{{"", 1, false}};
  int blockLoads = 0;
};

// Two fetches queue up before any load has started. The first adds the block count instead of
// counting calls, so its total of 3 means one call with the three-block skin; a repeat would make
// it 6.
TEST_F(SkinPartsTest, FetchesMadeBeforeTheLoadAreEachCalledOnce) {
  int first = 0, second = 0;
  skin->FetchBlock([&](const BlockSkin& b) { first += b.BlockCount(); });
  skin->FetchBlock([&](const BlockSkin&) { ++second; });
  auto handle = skin->LoadBlockSkin();
  // 50 ms is short of the 100 ms latency, so nothing may have arrived yet; the next step brings
  // the total to 110 ms and completes the load.
  backend.Step(50);
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(skin->Block());
  backend.Step(60);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 1);

  // Loaded: a fetch answers at once.
  int now = 0;
  // No backend step follows, so the callback has to run inside FetchBlock itself.
  skin->FetchBlock([&](const BlockSkin&) { ++now; });
  EXPECT_EQ(now, 1);

  // A second load announces again, and the answered fetches stay answered.
  int announced = 0;
  auto sub = skin->OnBlockLoaded().Subscribe([&](const std::shared_ptr<const BlockSkin>&) { ++announced; });
  // The first handle is still held, so the asset is already in memory and a step of 0 ms is enough
  // to complete this load.
  auto again = skin->LoadBlockSkin();
  backend.Step(0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(blockLoads, 1);  // the asset was still loaded: shared
  handle.Release();
  again.Release();
}

TEST_F(SkinPartsTest, AReleasedPartIsAbsentAndAFetchWaitsForTheNextLoad) {
  auto handle = skin->LoadBlockSkin();
  auto theme = skin->LoadThemeSkin();
  backend.Step(110);
  ASSERT_TRUE(skin->Block());
  ASSERT_TRUE(skin->Theme());

  // This is the only handle on the block part, so releasing it empties Block() while the theme,
  // held by its own handle, stays.
  handle.Release();
  EXPECT_FALSE(skin->Block());
  EXPECT_TRUE(skin->Theme());  // only the released part is gone
  int calls = 0;
  skin->FetchBlock([&](const BlockSkin&) { ++calls; });
  EXPECT_EQ(calls, 0);
  // Nothing kept the asset alive, so the loader runs a second time and the full latency passes
  // again before the waiting fetch is answered.
  auto reload = skin->LoadBlockSkin();
  backend.Step(110);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(blockLoads, 2);
  reload.Release();
  theme.Release();
}

TEST_F(SkinPartsTest, AFailedLoadAnnouncesNothingAndACompletionAfterTheRecordIsGoneIsHarmless) {
  // The fixture registers no loader under these two keys, so the load fails. The waiting fetch is
  // not called with an empty part; it simply stays unanswered.
  auto broken = std::make_shared<IntegratedSkin>(
      IntegratedSkin::Definition{8, "skin_b", "b", SkinTier::Normal, "nick_b", "missing#block", "missing#theme", {}});
  int calls = 0;
  broken->FetchBlock([&](const BlockSkin&) { ++calls; });
  auto failed = broken->LoadBlockSkin();
  backend.Step(110);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(broken->Block());

  auto pending = skin->LoadBlockSkin();
  // Drops the fixture's reference while the load is still under way. No expectation follows: the
  // test passes if the completion and the later releases run without touching the destroyed
  // record.
  skin.reset();
  backend.Step(110);  // completes after the record is gone
  pending.Release();
  failed.Release();
}

TEST(SkinItemTest, ARecordIsAnItemOwnedAtMostOnce) {
  IntegratedSkin skin({12, "skin_x", "x", SkinTier::Premium, "nick_x", "x#block", "x#theme", {}});
  // Reads go through the item interface, so this also checks that Name() there gives the plain
  // name "x" and not the event id "skin_x".
  const Korvi::ItemSystem::IItem& item = skin;
  EXPECT_EQ(item.Id(), 12);
  EXPECT_EQ(item.Max(), 1);
  EXPECT_EQ(item.Name(), "x");
  EXPECT_EQ(skin.EventId(), "skin_x");
  EXPECT_EQ(skin.LocalizedNickname(), "nick_x");
}

TEST(SkinTablesTest, TierCountsNamesAndTheSetOfSkins) {
  auto a = std::make_shared<IntegratedSkin>(1, "a", SkinTier::Normal);
  auto b = std::make_shared<IntegratedSkin>(2, "b", SkinTier::Normal);
  auto c = std::make_shared<IntegratedSkin>(3, "c", SkinTier::Premium);
  zolt::SkinInfoTable table;
  for (auto& skin : {a, b, c}) table.skinInfos.push_back(zolt::SkinInfo{.skin = skin});
  EXPECT_EQ(table.TotalSkinCount(), 3);
  EXPECT_EQ(table.GetSkinCountInTier(SkinTier::Normal), 2);
  EXPECT_EQ(table.GetSkinCountInTier(SkinTier::Special), 0);
  EXPECT_EQ(table.GetSkinCountInTier(SkinTier::Premium), 1);

  // The name table and the skin manager are static and outlive a test, so each is cleared before
  // use and again afterwards. An id without a name reads as "package", and adding an id again
  // replaces its name.
  zolt::SkinNameTable::Clear();
  EXPECT_EQ(zolt::SkinNameTable::Get(1), "package");
  EXPECT_EQ(zolt::SkinNameTable::Add(1, "a"), "a");
  zolt::SkinNameTable::Add(1, "a2");
  EXPECT_EQ(zolt::SkinNameTable::Get(1), "a2");
  zolt::SkinNameTable::Clear();

  zolt::SkinManager::Clear();
  zolt::SkinManager::AddSkin(a);
  zolt::SkinManager::AddSkin(c);
  // Adding a skin twice keeps one copy at its first position, so the result is a, c.
  zolt::SkinManager::AddSkin(a);
  EXPECT_EQ(zolt::SkinManager::GetAllSkins(), (std::vector<std::shared_ptr<IntegratedSkin>>{a, c}));
  zolt::SkinManager::Clear();
}

TEST(SkinCatalogueContentTest, TheShippedCatalogueLoadsEverySkinAndItsParts) {
  engine::HeadlessBackend backend({"", 1, false});
  const zolt::SkinInfoTable table = zolt::SkinContentLoader::LoadInfoTable();
  ASSERT_GE(table.TotalSkinCount(), 3);
  for (SkinTier tier : {SkinTier::Normal, SkinTier::Special, SkinTier::Premium})
    EXPECT_GE(table.GetSkinCountInTier(tier), 1);
  // Compared by id, so the two calls may return separate objects for the same skin.
  EXPECT_EQ(table.skinInfos[0].skin->Id(), zolt::SkinContentLoader::Load()->Id());  // the default skin first

  // Gives the part references their loaders, so it comes before the loop that loads each skin's
  // parts.
  zolt::SkinContentLoader::RegisterParts(table);
  for (const zolt::SkinInfo& info : table.skinInfos) {
    if (info.purchaseCondition == zolt::PurchaseCondition::Currency) {
      EXPECT_TRUE(info.currencyType == "coin" || info.currencyType == "s_coin") << info.skin->Name();
      EXPECT_GT(info.price, 0);
      // A coin skin's ad supplement is reported by its placement id.
      if (info.currencyType == "coin") {
        EXPECT_GT(info.supplementAdsPlacementId, 0) << info.skin->Name();
      }
    }
    auto block = info.skin->LoadBlockSkin();
    auto theme = info.skin->LoadThemeSkin();
    backend.Step(0);
    ASSERT_TRUE(info.skin->Block()) << info.skin->Name();
    EXPECT_GE(info.skin->Block()->BlockCount(), 7);
    EXPECT_TRUE(info.skin->Theme()) << info.skin->Name();
    block.Release();
    theme.Release();
  }
}

TEST(SkinCatalogueContentTest, BadEntriesNameTheFileAndField) {
  // A valid skin that each bad case departs from in one place, so the reported field can only come
  // from that departure.
  const std::string goodSkin =
      R"({"id":5,"eventId":"skin_e","name":"e","tier":"Normal","nickname":"n",
          "blocks":[{"sprite":"block","effectColor":"#FFFFFF"}],
          "theme":{"cell":{"sprite":"cell"},"shadedCell":{"sprite":"cell"},"onColor":"#FFFFFF","offColor":"#FFFFFF",
                   "bonusBubble":{"sprite":"rounded"},"bestScoreIndicator":{"sprite":"rounded"},
                   "levelBarBack":{"sprite":"rounded"},"levelBarEmpty":{"sprite":"rounded"},
                   "levelBarFilled":{"sprite":"rounded"},"levelTextColor":"#FFFFFF","bonusTextColor":"#FFFFFF",
                   "bonusBubbleColor":"#FFFFFF"}})";
  // Stands in for reading skin files: any name returns the good skin, and three names get one edit
  // each. "a.json" is therefore always valid, while "other_event.json" has id 6 but the same event
  // id, which makes the second row clash on the event id alone.
  auto open = [&](const std::string& file) {
    std::string text = goodSkin;
    // The searched text must occur exactly in goodSkin; otherwise find returns npos and replace
    // throws out_of_range.
    auto edit = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
    if (file == "other_event.json") edit(R"("id":5)", R"("id":6)");
    if (file == "no_blocks.json") edit(R"([{"sprite":"block","effectColor":"#FFFFFF"}])", "[]");
    if (file == "no_nickname.json") edit(R"("nickname":"n",)", "");
    return engine::ContentLoader::ParseJson(text, file);
  };
  // Errors in a table row name the table file and an indexed path such as skinInfos[1].skin,
  // whereas errors inside a skin name that skin's own file and a bare field.
  const struct {
    const char* table;
    const char* file;
    const char* field;
  } cases[] = {
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"None"},{"skin":"a.json","purchaseCondition":"None"}]})",
       "t.json", "skinInfos[1].skin"},
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"None"},
                        {"skin":"other_event.json","purchaseCondition":"None"}]})",
       "t.json", "skinInfos[1].skin"},
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"Gift"}]})", "t.json", "skinInfos[0].purchaseCondition"},
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"Currency","price":3}]})", "t.json",
       "skinInfos[0].currencyType"},
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"Currency","currencyType":"coin","price":-1}]})",
       "t.json", "skinInfos[0].price"},
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"Currency","currencyType":"coin","price":3,
                         "supplementAdsPlacement":{"name":"rv"}}]})",
       "t.json", "skinInfos[0].supplementAdsPlacement.id"},
      {R"({"skinInfos":[{"skin":"a.json","purchaseCondition":"Currency","currencyType":"coin","price":3,
                         "supplementAdsPlacement":{"id":0,"name":"rv"}}]})",
       "t.json", "skinInfos[0].supplementAdsPlacement.id"},
      {R"({"skinInfos":[{"skin":"no_blocks.json","purchaseCondition":"None"}]})", "no_blocks.json", "blocks"},
      {R"({"skinInfos":[{"skin":"no_nickname.json","purchaseCondition":"None"}]})", "no_nickname.json", "nickname"},
  };
  for (const auto& c : cases) {
    try {
      zolt::SkinContentLoader::InfoTableFromDocument(engine::ContentLoader::ParseJson(c.table, "t.json"), open);
      // Reached only when the table was accepted. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.table;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), c.file) << c.table;
      EXPECT_EQ(e.field(), c.field) << c.table;
    }
  }
}

}  // namespace
