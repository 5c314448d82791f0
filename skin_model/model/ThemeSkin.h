#pragma once
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "skin_model/model/SkinSprite.h"

namespace zolt {

// A skin's board and HUD looks.
struct ThemeSkin {
  SkinSprite cell;
  SkinSprite shadedCell;  // under a dragged shape
  engine::Prefab background;  // copied behind the board
  engine::Prefab trophy;      // carries a Trophy; made beside the score label
  engine::Color _onColor;
  engine::Color _offColor;
  SkinSprite _bonusBubble;
  SkinSprite _bestScoreIndicator;
  SkinSprite _levelBarBack;
  SkinSprite _levelBarEmpty;
  SkinSprite _levelBarFilled;
  engine::Color _levelTextColor;
  engine::Color _bonusTextColor;
  engine::Color _bonusBubbleColor;
  SkinSprite _preview;  // kept with the asset; nothing draws it
};

}  // namespace zolt
