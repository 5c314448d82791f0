/*
 * Turns skin and catalogue JSON into skin records, their block and theme parts, and the prefabs a
 * theme carries. LoadInfoTable opens the catalogue and passes each skin file it names through
 * RecordFromDocument, which checks both parts but keeps only their keys in the record.
 * RegisterParts then ties those keys to functions that read the same file again when a part is
 * loaded, so it needs a finished table, as does LoadDefaultSkins. The readers hold no state
 * between calls, and bad input ends in Fail on the node at fault.
 */
#include "skin_model/loading/SkinContentLoader.h"

#include <set>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentLoader.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "skin_model/loading/SkinThumbnail.h"
#include "skin_model/model/PulseTrophy.h"

namespace zolt {

namespace {
// A theme's backdrop drawn behind the board: a wash of colour with soft spots of
// light, in world units on the "Background" layer above the game's plain backdrop.
engine::Prefab ReadBackground(const engine::ContentNode& n) {
  struct Spot {
    engine::Vec2 at;
    float size;
    engine::Color color;
  };
  const engine::Color wash = n["color"].AsColor();
  std::vector<Spot> spots;
  if (n.Has("spots"))
    for (const engine::ContentNode& e : n["spots"].Elements()) {
      const float size = e["size"].AsFloat();
      // Written as a negated test so that NaN, for which size > 0 is false, is rejected along with
      // zero and negative sizes.
      if (!(size > 0)) e["size"].Fail("must be above 0");
      spots.push_back({e["at"].AsVec2(), size, e["color"].AsColor()});
    }
  // The builder holds its own copies of the colour and the spots, so it does not depend on the
  // node or on this function's locals after the return.
  return engine::Prefab("SkinBackground", [wash, spots](engine::GameObject& go) {
    auto& back = go.AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::White());
    back.SetSize({40, 40});
    back.SetColor(wash);
    back.SetSortingLayerName("Background");
    back.SetSortingOrder(1);
    for (const Spot& s : spots) {
      engine::GameObject& spot = go.AddChild("Spot");
      spot.transform().SetLocalPosition({s.at.x, s.at.y, 0});
      auto& r = spot.AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::SoftCircle());
      r.SetSize({s.size, s.size});
      r.SetColor(s.color);
      r.SetSortingLayerName("Background");
      r.SetSortingOrder(2);
    }
  });
}

SkinSprite ReadSprite(const engine::ContentNode& n);

// The trophy beside the score: one picture filling its slot.
engine::Prefab ReadTrophy(const engine::ContentNode& n) {
  // ReadSprite looks up a "sprite" field of its own, so the kind sits two levels down: {"sprite":
  // {"sprite": "cell"}} gives a cell picture with the default white.
  const SkinSprite sprite = ReadSprite(n["sprite"]);
  return engine::Prefab("Trophy", [sprite](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).StretchToParent();
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(std::const_pointer_cast<engine::Sprite>(sprite.Resolve()));
    // Block and cell pictures carry their colour; the plain shapes are tinted.
    image.SetColor(sprite.kind == "block" || sprite.kind == "cell" ? engine::Color::White() : sprite.color);
    image.SetRaycastTarget(false);
    go.AddComponent<PulseTrophy>();
  });
}

SkinSprite ReadSprite(const engine::ContentNode& n) {
  SkinSprite s;
  s.kind = n["sprite"].AsString();
  if (!SkinSprite::IsKnownKind(s.kind)) n["sprite"].Fail("unknown sprite kind \"" + s.kind + "\"");
  s.color = n.Find("color") ? n["color"].AsColor() : engine::Color::White();
  return s;
}

// Matches the exact spelling, case included. No return follows the last Fail, so this reader and
// ReadPurchaseCondition rely on it to throw.
SkinTier ReadTier(const engine::ContentNode& n) {
  const std::string t = n.AsString();
  if (t == "Normal") return SkinTier::Normal;
  if (t == "Special") return SkinTier::Special;
  if (t == "Premium") return SkinTier::Premium;
  n.Fail("expected Normal, Special or Premium");
}

PurchaseCondition ReadPurchaseCondition(const engine::ContentNode& n) {
  const std::string c = n.AsString();
  if (c == "Currency") return PurchaseCondition::Currency;
  if (c == "None") return PurchaseCondition::None;
  n.Fail("expected Currency or None");
}

std::string NonEmpty(const engine::ContentNode& n) {
  std::string s = n.AsString();
  if (s.empty()) n.Fail("must not be empty");
  return s;
}

// Both keys start with the file's content path, and RegisterParts recovers that path by cutting
// "#block" off the end, so a change of suffix here must be made there too.
std::string BlockKey(const std::string& file) { return file + "#block"; }
std::string ThemeKey(const std::string& file) { return file + "#theme"; }
}  // namespace

std::shared_ptr<IntegratedSkin> SkinContentLoader::Load(const std::string& relativePath) {
  return FromDocument(engine::ContentLoader::LoadJson(relativePath));
}

std::shared_ptr<IntegratedSkin> SkinContentLoader::FromDocument(const engine::ContentNode& doc) {
  // The parts that RecordFromDocument reads serve its checks and the thumbnail and are then
  // dropped, so both are read again here to be set on the skin.
  auto skin = RecordFromDocument(doc, doc.file());
  skin->SetBlock(ReadBlockSkin(doc));
  skin->SetTheme(ReadThemeSkin(doc));
  return skin;
}

// Reads the required fields, then both parts, and last the thumbnail, which may need the parts'
// colours. The source becomes the stem of the part keys, so for RegisterParts it must be a path
// that ContentLoader::LoadJson can open.
std::shared_ptr<IntegratedSkin> SkinContentLoader::RecordFromDocument(const engine::ContentNode& doc,
                                                                     const std::string& source) {
  IntegratedSkin::Definition d;
  d.id = doc["id"].AsInt();
  d.eventId = NonEmpty(doc["eventId"]);
  d.name = NonEmpty(doc["name"]);
  d.tier = ReadTier(doc["tier"]);
  d.localizedNickname = NonEmpty(doc["nickname"]);
  d.blockSkinReference = BlockKey(source);
  d.themeSkinReference = ThemeKey(source);
  // Checked now; the parts themselves load later.
  const std::shared_ptr<BlockSkin> blocks = ReadBlockSkin(doc);
  const std::shared_ptr<ThemeSkin> theme = ReadThemeSkin(doc);
  if (auto thumb = doc.Find("thumbnail")) {
    d.thumbnail = ReadSprite(*thumb).Resolve();
  } else {
    // Without a picture of its own, the skin is shown as a small board in its colours.
    SkinThumbnail::Colors colors;
    colors.cell = theme->cell.color;
    // ReadThemeSkin puts the background colour inside a prefab, so it is taken from the document
    // again here. Without a background the cell colour is darkened to 60 percent: a cell of (0.5,
    // 0.5, 1) gives (0.3, 0.3, 0.6), with alpha 1 whatever the cell's alpha.
    const auto background = doc["theme"].Find("background");
    colors.background = background ? (*background)["color"].AsColor()
                                   : engine::Color{colors.cell.r * 0.6f, colors.cell.g * 0.6f, colors.cell.b * 0.6f, 1};
    // File order matters, as the thumbnail picks colours by index and wraps round: with two block
    // colours, pattern index 3 uses the second one.
    for (int i = 0; i < blocks->BlockCount(); ++i) colors.blocks.push_back(blocks->At(i).sprite.color);
    // The event id is the paint key. Two skins sharing one would share a picture, which
    // InfoTableFromDocument prevents by refusing repeated event ids.
    d.thumbnail = SkinThumbnail::Paint(d.eventId, colors);
  }
  return std::make_shared<IntegratedSkin>(std::move(d));
}

std::shared_ptr<BlockSkin> SkinContentLoader::ReadBlockSkin(const engine::ContentNode& doc) {
  std::vector<BlockSkin::Entry> entries;
  const engine::ContentNode blocks = doc["blocks"];
  for (const engine::ContentNode& b : blocks.Elements()) entries.push_back({ReadSprite(b), b["effectColor"].AsColor()});
  // Every lookup clamps into the entries, so there must be one.
  if (entries.empty()) blocks.Fail("needs at least one block colour");
  return std::make_shared<BlockSkin>(std::move(entries));
}

// Fields read with t[...] are required. The three looked up with Find are optional and keep the
// ThemeSkin default when absent, which users of the theme must expect.
std::shared_ptr<ThemeSkin> SkinContentLoader::ReadThemeSkin(const engine::ContentNode& doc) {
  const engine::ContentNode t = doc["theme"];
  auto theme = std::make_shared<ThemeSkin>();
  theme->cell = ReadSprite(t["cell"]);
  theme->shadedCell = ReadSprite(t["shadedCell"]);
  theme->_onColor = t["onColor"].AsColor();
  theme->_offColor = t["offColor"].AsColor();
  theme->_bonusBubble = ReadSprite(t["bonusBubble"]);
  theme->_bestScoreIndicator = ReadSprite(t["bestScoreIndicator"]);
  theme->_levelBarBack = ReadSprite(t["levelBarBack"]);
  theme->_levelBarEmpty = ReadSprite(t["levelBarEmpty"]);
  theme->_levelBarFilled = ReadSprite(t["levelBarFilled"]);
  theme->_levelTextColor = t["levelTextColor"].AsColor();
  theme->_bonusTextColor = t["bonusTextColor"].AsColor();
  theme->_bonusBubbleColor = t["bonusBubbleColor"].AsColor();
  if (auto preview = t.Find("preview")) theme->_preview = ReadSprite(*preview);
  if (auto background = t.Find("background")) theme->background = ReadBackground(*background);
  if (auto trophy = t.Find("trophy")) theme->trophy = ReadTrophy(*trophy);
  return theme;
}

SkinInfoTable SkinContentLoader::LoadInfoTable(const std::string& relativePath) {
  return InfoTableFromDocument(engine::ContentLoader::LoadJson(relativePath),
                               [](const std::string& file) { return engine::ContentLoader::LoadJson(file); });
}

SkinInfoTable SkinContentLoader::InfoTableFromDocument(
    const engine::ContentNode& doc, const std::function<engine::ContentNode(const std::string&)>& openSkin) {
  SkinInfoTable table;
  std::set<int> ids;
  std::set<std::string> eventIds;
  const engine::ContentNode infos = doc["skinInfos"];
  for (const engine::ContentNode& e : infos.Elements()) {
    SkinInfo info;
    const engine::ContentNode skinField = e["skin"];
    const std::string skinFile = NonEmpty(skinField);
    // The path as written in the catalogue becomes the stem of the part keys. One bad skin file
    // stops the whole table.
    info.skin = RecordFromDocument(openSkin(skinFile), skinFile);
    // Ids name the skin in the inventory and in the action-id table: a repeat would
    // merge two skins' stock and stop the boot.
    if (!ids.insert(info.skin->Id()).second)
      skinField.Fail("skin id " + std::to_string(info.skin->Id()) + " is used by an earlier entry");
    if (!eventIds.insert(info.skin->EventId()).second)
      skinField.Fail("event id \"" + info.skin->EventId() + "\" is used by an earlier entry");
    info.unlockRank = e.GetInt("unlockRank", 0);
    if (info.unlockRank < 0) e["unlockRank"].Fail("must not be negative");
    info.purchaseCondition = ReadPurchaseCondition(e["purchaseCondition"]);
    // A skin with the condition None keeps SkinInfo's own defaults for currency and price, and
    // such fields in the file are not read. A price of 0 is accepted.
    if (info.purchaseCondition == PurchaseCondition::Currency) {
      info.currencyType = NonEmpty(e["currencyType"]);
      info.price = e["price"].AsInt();
      if (info.price < 0) e["price"].Fail("must not be negative");
    }
    if (e.Has("supplementAdsPlacement")) {
      // The analytics report the placement by its id: one without it reads as 0.
      const engine::ContentNode placement = e["supplementAdsPlacement"];
      info.supplementAdsPlacementId = placement["id"].AsInt();
      if (info.supplementAdsPlacementId <= 0) placement["id"].Fail("must be a positive placement id");
      info.supplementAdsPlacement = NonEmpty(placement["name"]);
    }
    table.skinInfos.push_back(std::move(info));
  }
  return table;
}

std::vector<std::shared_ptr<IntegratedSkin>> SkinContentLoader::DefaultSkinsFromDocument(const engine::ContentNode& doc,
                                                                                       const SkinInfoTable& table) {
  std::vector<std::shared_ptr<IntegratedSkin>> skins;
  const engine::ContentNode ids = doc["defaultSkins"];
  for (const engine::ContentNode& id : ids.Elements()) {
    // The list shares the skin objects of the table rather than copying them, so a part set on one
    // is seen through both.
    const SkinInfo* info = table.FindById(id.AsInt());
    if (!info) id.Fail("skin id " + std::to_string(id.AsInt()) + " is not in the catalogue");
    skins.push_back(info->skin);
  }
  // The first skin serves as the default, and SkinSystemLoader::InitializeEquipment throws on an
  // empty list, so the lack is reported here against the field.
  if (skins.empty()) ids.Fail("needs at least one skin");
  return skins;
}

std::vector<std::shared_ptr<IntegratedSkin>> SkinContentLoader::LoadDefaultSkins(const SkinInfoTable& table,
                                                                               const std::string& relativePath) {
  return DefaultSkinsFromDocument(engine::ContentLoader::LoadJson(relativePath), table);
}

void SkinContentLoader::RegisterParts(const SkinInfoTable& table) {
  for (const SkinInfo& info : table.skinInfos) {
    const std::string blockKey = info.skin->BlockSkinReference();
    const std::string themeKey = info.skin->ThemeSkinReference();
    // The path is recovered from the block key: "skins/default.json#block" has 24 characters, and
    // dropping the last 6 leaves the 18 of "skins/default.json".
    const std::string file = blockKey.substr(0, blockKey.size() - std::string("#block").size());
    // The function keeps its own copy of the path, since it can run long after this loop has
    // ended.
    engine::Addressables::Register<BlockSkin>(blockKey,
                                              [file] { return ReadBlockSkin(engine::ContentLoader::LoadJson(file)); });
    engine::Addressables::Register<ThemeSkin>(themeKey,
                                              [file] { return ReadThemeSkin(engine::ContentLoader::LoadJson(file)); });
  }
}

}  // namespace zolt
