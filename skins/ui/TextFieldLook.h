#pragma once

namespace engine {
class InputField;
}

namespace zolt {

// Gives a text field made by engine::InputField::Create the style's look: a raised,
// rounded well with light text and a gold caret, readable on the style's panels.
void ApplyTextFieldLook(engine::InputField& field);

}  // namespace zolt
