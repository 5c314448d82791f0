/*
 * Turns a JSON document into an IntegratedSkin whose block and theme parts are already set. Load
 * reads the file and hands the root node to FromDocument, which builds the parts through
 * ReadSprite and ReadTier. The parts are attached at the end, so a field that fails on the way
 * leaves no half-filled skin with the caller.
 */
#include "skins/loading/SkinContentLoader.h"

#include "engine/assets/ContentLoader.h"

namespace zolt {

namespace {
// Takes the node that holds the \"sprite\" field, not the field itself, because the optional
// \"color\" sits beside it. Without a colour the sprite is white, which leaves a tinted picture
// unchanged.
SkinSprite ReadSprite(const engine::ContentNode& n) {
  SkinSprite s;
  s.kind = n["sprite"].AsString();
  if (!SkinSprite::IsKnownKind(s.kind)) n["sprite"].Fail("unknown sprite kind \"" + s.kind + "\"");
  s.color = n.Find("color") ? n["color"].AsColor() : engine::Color::White();
  return s;
}

// The match is exact and case-sensitive: \"Premium\" is read, \"premium\" fails.
SkinTier ReadTier(const engine::ContentNode& n) {
  const std::string t = n.AsString();
  if (t == "Normal") return SkinTier::Normal;
  if (t == "Special") return SkinTier::Special;
  if (t == "Premium") return SkinTier::Premium;
  n.Fail("expected Normal, Special or Premium");
}
}  // namespace

std::shared_ptr<IntegratedSkin> SkinContentLoader::Load(const std::string& relativePath) {
  return FromDocument(engine::ContentLoader::LoadJson(relativePath));
}

std::shared_ptr<IntegratedSkin> SkinContentLoader::FromDocument(const engine::ContentNode& doc) {
  auto skin = std::make_shared<IntegratedSkin>(doc["id"].AsInt(), doc["name"].AsString(), ReadTier(doc["tier"]));
  // The thumbnail is the one optional part here; without it the skin's thumbnail stays null.
  if (auto thumb = doc.Find("thumbnail")) skin->SetThumbnail(ReadSprite(*thumb).Resolve());

  std::vector<BlockSkin::Entry> entries;
  const engine::ContentNode blocks = doc["blocks"];
  // The order in the file is kept, so an entry's position is the colour index it is later looked
  // up by.
  for (const engine::ContentNode& b : blocks.Elements()) entries.push_back({ReadSprite(b), b["effectColor"].AsColor()});
  if (entries.empty()) blocks.Fail("needs at least one block colour");

  const engine::ContentNode t = doc["theme"];
  // Every field read below is required. The theme's background and trophy are not read from the
  // document, so they keep their defaults.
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

  skin->SetBlock(std::make_shared<const BlockSkin>(std::move(entries)));
  skin->SetTheme(theme);
  return skin;
}

}  // namespace zolt
