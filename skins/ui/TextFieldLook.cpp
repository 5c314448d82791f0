/*
 * Restyles an existing field in place, changing only its sprite and colours; a part the field
 * lacks is skipped and the others are still styled.
 */
#include "skins/ui/TextFieldLook.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Style.h"

namespace zolt {

void ApplyTextFieldLook(engine::InputField& field) {
  if (auto* well = field.gameObject().GetComponent<engine::Image>()) {
    // Shared, not copied: altering the sprite here would show wherever else it is used.
    well->SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(style::radius::kMedium)));
    well->SetColor(style::color::kRaised);
  }
  if (engine::Text* text = field.textComponent()) text->SetColor(style::color::kText);
  if (engine::Graphic* caret = field.caret()) caret->SetColor(style::color::kAccent);
}

}  // namespace zolt
