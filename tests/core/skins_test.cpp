/*
 * Checks loading skins from content files, the pictures shown for them, and the Equipment that
 * holds the chosen skin in a named slot. A skin's parts may arrive later than the skin, so they
 * are handed out through callbacks. Equipment accepts an item if it fits the slot's type, tells
 * subscribers about the change and saves itself; on loading, it turns the stored id back into an
 * item through the function given to its constructor.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/model/Equipment.h"
#include "tests/engine/TestSupport.h"

namespace {

// An item that is equippable but no IntegratedSkin, used to provoke the slot's type check. Name()
// returns a reference, so the string has to be a member.
struct OtherItem : zolt::EquippableItem {
  int Id() const override { return 5; }
  int Max() const override { return 1; }
  const std::string& Name() const override { return name; }
  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return nullptr; }
  std::string name = "hat";
};

TEST(SkinContentTest, DefaultSkinLoadsWithItsParts) {
  auto skin = zolt::SkinContentLoader::Load();
  EXPECT_GE(skin->Block()->BlockCount(), 7);
  // Colour indices outside the range are clamped: 99 gives the last block's colour and -3 the
  // first's.
  EXPECT_EQ(skin->Block()->GetBlockEffectColor(99), skin->Block()->GetBlockEffectColor(skin->Block()->BlockCount() - 1));
  EXPECT_EQ(skin->Block()->GetBlockEffectColor(-3), skin->Block()->GetBlockEffectColor(0));
  EXPECT_TRUE(skin->Block()->GetBlockSprite(0));
  EXPECT_EQ(skin->Theme()->cell.kind, "cell");
  int themes = 0;
  skin->FetchTheme([&](const zolt::ThemeSkin&) { ++themes; });
  EXPECT_EQ(themes, 1);  // already loaded: at once
}

TEST(SkinContentTest, ErrorsNameTheFileAndField) {
  // The tier is not one of the known names, and the error must point at that field.
  const char* bad = R"({"id":1,"eventId":"skin_x","name":"x","tier":"Gold","nickname":"n","blocks":[],"theme":{}})";
  try {
    zolt::SkinContentLoader::FromDocument(engine::ContentLoader::ParseJson(bad, "content/skins/x.json"));
    FAIL();
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.file(), "content/skins/x.json");
    EXPECT_EQ(e.field(), "tier");
  }
}

// A skin file with no picture of its own is shown as a little board in its own
// colours: its backdrop, its empty cells and several of its blocks all show.
TEST(SkinContentTest, AShippedSkinsPictureIsABoardInItsOwnColours) {
  // Colours count as equal within 12 steps of 255 per channel, which allows for rounding and
  // smoothing. Nearly opaque pixels alone qualify, so faded edges are left out.
  auto near = [](const uint8_t* p, engine::Color c) {
    auto ch = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) <= 12; };
    return p[3] > 240 && ch(p[0], c.r) && ch(p[1], c.g) && ch(p[2], c.b);
  };
  for (const char* file : {"skins/wood.json", "skins/ocean.json", "skins/neon.json"}) {
    SCOPED_TRACE(file);
    auto skin = zolt::SkinContentLoader::Load(file);
    const auto picture = skin->Thumbnail();
    ASSERT_TRUE(picture && picture->texture);
    const engine::Texture& t = *picture->texture;
    // Returns the fraction of all pixels close to the colour. The data has four bytes per pixel,
    // so the index moves in steps of 4.
    auto share = [&](engine::Color c) {
      int n = 0;
      for (size_t i = 0; i + 3 < t.rgba.size(); i += 4) n += near(&t.rgba[i], c);
      return static_cast<float>(n) / static_cast<float>(t.width * t.height);
    };
    EXPECT_GT(share(skin->Theme()->cell.color), 0.05f) << "empty cells";
    // The first four block colours must each fill more than 1 % of the picture, so a board showing
    // a single colour would fail.
    for (int b = 0; b < 4; ++b) EXPECT_GT(share(skin->Block()->At(b).sprite.color), 0.01f) << "block " << b;
    // Transparent corners: the picture is a rounded tile.
    EXPECT_EQ(t.rgba[3], 0);
  }
  // A picture the file names wins.
  std::string own = engine::ContentLoader::ReadText("skins/wood.json");
  // Puts the entry directly after the opening brace, which makes the shipped file one that names
  // its own picture.
  own.insert(own.find('{') + 1, R"("thumbnail": {"sprite": "cell", "color": "#FF0000"},)");
  auto skin = zolt::SkinContentLoader::RecordFromDocument(engine::ContentLoader::ParseJson(own, "x.json"), "x.json");
  // This compares shared pointers, so it holds only while the same sprite name and colour resolve
  // to the same object.
  EXPECT_EQ(skin->Thumbnail(), (zolt::SkinSprite{"cell", engine::Color{1, 0, 0, 1}}.Resolve()));
}

TEST(IntegratedSkinTest, FetchWaitsForTheFirstLoadOnly) {
  zolt::IntegratedSkin skin(3, "s", zolt::SkinTier::Special);
  int blocks = 0;
  // No block part is set yet, so the callback is kept and the count stays 0.
  skin.FetchBlock([&](const zolt::BlockSkin& b) { blocks += b.BlockCount(); });
  EXPECT_EQ(blocks, 0);
  auto part = std::make_shared<const zolt::BlockSkin>(std::vector<zolt::BlockSkin::Entry>(2));
  skin.SetBlock(part);
  // The waiting callback was used up by the first call. Had it run again, the sum would be 4
  // instead of 2.
  skin.SetBlock(part);
  EXPECT_EQ(blocks, 2);
}

TEST(EquipmentTest, SlotTypeNotificationsAndSave) {
  // Declared first so that the directory outlives the backend and the equipment writing into it.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend({dir.path(), 1});
  Korvi::Save::SaveManager::Initialize();
  auto a = std::make_shared<zolt::IntegratedSkin>(1, "a", zolt::SkinTier::Normal);
  auto b = std::make_shared<zolt::IntegratedSkin>(2, "b", zolt::SkinTier::Normal);
  // Saves hold ids rather than items, so this lookup supplies the items again; an unknown id gives
  // null.
  zolt::Equipment eq([&](int id) -> zolt::Equipment::ItemPtr { return id == 1 ? a : id == 2 ? b : nullptr; });
  eq.AddSlotTypeConstraint<zolt::IntegratedSkin>("skin");
  // A slot that has a type but no item yet throws instead of returning null.
  EXPECT_THROW(eq.GetItem("skin"), zolt::KeyNotFoundException);

  eq.EquipItem("skin", a);
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile(eq));  // filling the empty slot is a change
  std::vector<int> seen;
  // The subscriber gets the current item, 1, straight away.
  auto sub = eq.GetReactiveItem<zolt::IntegratedSkin>("skin").Subscribe(
      [&](const std::shared_ptr<zolt::IntegratedSkin>& s) { seen.push_back(s ? s->Id() : -1); });
  {
    engine::LogCapture log;
    // The rejected item leaves the slot as it was and sends no notification, so it does not appear
    // in seen.
    eq.EquipItem("skin", std::make_shared<OtherItem>());
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "Equipment :: Equipment slot skin requires type IntegratedSkin. Item hat not equipped."));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "Item hat not equipped."));
  }
  eq.EquipItem("skin", b);
  // Equipping the same item again is no change, hence a single 2 in seen.
  eq.EquipItem("skin", b);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // Writes finish in the background; waiting here makes sure the load below reads the state with
  // skin 2.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile(eq));

  // Knows id 2 alone, so the load succeeds only if the last equipped skin was the one saved.
  zolt::Equipment loaded([&](int id) -> zolt::Equipment::ItemPtr { return id == 2 ? b : nullptr; });
  Korvi::Save::SaveManager::Load(loaded);
  EXPECT_EQ(loaded.GetItem<zolt::IntegratedSkin>("skin"), b);
  // No write may still be running when the temporary directory is removed at the end of the test.
  Korvi::Save::SaveManager::WaitForPendingWrites();
}

}  // namespace
