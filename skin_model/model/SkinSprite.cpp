/*
 * Turns a skin picture's kind and colour into a sprite, drawn in code or taken from the UI's
 * icons.
 */
#include "skin_model/model/SkinSprite.h"

#include "engine/render/ProceduralSprites.h"
#include "framework/ui/style/Icons.h"

namespace zolt {

// Keep this list in step with Resolve; a kind added only there is still reported as unknown here.
bool SkinSprite::IsKnownKind(const std::string& k) {
  return k == "block" || k == "cell" || k == "white" || k == "soft_circle" || k == "rounded" || k == "trophy" ||
         k == "star";
}

std::shared_ptr<const engine::Sprite> SkinSprite::Resolve() const {
  using P = engine::ProceduralSprites;
  if (kind == "block") return P::Block(color);
  if (kind == "cell") return P::Cell(color);
  if (kind == "soft_circle") return P::SoftCircle();
  if (kind == "rounded") return P::RoundedRect();
  if (kind == "trophy") return style::Icons::Get(style::icon::kTrophy);
  if (kind == "star") return style::Icons::Get(style::icon::kStar);
  // Reached by "white" and by any unlisted kind.
  return P::White();
}

}  // namespace zolt
