#include "skin_model/model/SkinSprite.h"

#include "engine/render/ProceduralSprites.h"

namespace zolt {

bool SkinSprite::IsKnownKind(const std::string& k) {
  return k == "block" || k == "cell" || k == "white" || k == "soft_circle" || k == "rounded";
}

std::shared_ptr<const engine::Sprite> SkinSprite::Resolve() const {
  using P = engine::ProceduralSprites;
  if (kind == "block") return P::Block(color);
  if (kind == "cell") return P::Cell(color);
  if (kind == "soft_circle") return P::SoftCircle();
  if (kind == "rounded") return P::RoundedRect();
  return P::White();
}

}  // namespace zolt
