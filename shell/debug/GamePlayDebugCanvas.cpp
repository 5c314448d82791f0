/*
 * Recolours the text components found under this object whenever the theme follower reports a
 * theme; Toggle flips the object's own active flag.
 */
#include "shell/debug/GamePlayDebugCanvas.h"

#include "core/scene/ThemeFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt {

void GamePlayDebugCanvas::Start() {
  _theme = FollowEquippedTheme(*this, equipment, [this](const ThemeSkin& theme) {
    for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>(true)) text->SetColor(theme._onColor);
  });
}

void GamePlayDebugCanvas::Toggle() { gameObject().SetActive(!gameObject().activeSelf()); }

}  // namespace zolt
