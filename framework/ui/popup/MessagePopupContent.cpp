/*
 * Asks a yes-or-no question inside a content window. A click takes a bag from the pool, puts the
 * answer under "response" and closes with it; the Closed event then carries it to the window that
 * awaits the result.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/MessagePopupContent.h"

void MessagePopupContent::SetParts(engine::Text* message, engine::Text* yesText, engine::Text* noText,
                                   engine::Button* yesButton, engine::Button* noButton) {
  _message.Reset(message);
  _yesText.Reset(yesText);
  _noText.Reset(noText);
  _yesButton.Reset(yesButton);
  _noButton.Reset(noButton);
}

void MessagePopupContent::Start() {
  if (_yesButton) _yesButton->onClick.AddListener([this] { Yes(); });
  if (_noButton) _noButton->onClick.AddListener([this] { No(); });
}

// Each part is optional, and one that is missing is skipped.
void MessagePopupContent::Fetch(const std::string& message, const std::string& yes, const std::string& no) {
  if (_message) _message->SetText(message);
  if (_yesText) _yesText->SetText(yes);
  if (_noText) _noText->SetText(no);
}

void MessagePopupContent::Yes() {
  auto bag = UIProperties::Get();
  bag->Set("response", "yes");
  Close(bag);
}

void MessagePopupContent::No() {
  auto bag = UIProperties::Get();
  bag->Set("response", "no");
  Close(bag);
}
