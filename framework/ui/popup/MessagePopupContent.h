#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "framework/ui/popup/PopupContent.h"

// A message with a yes and a no button; answers "response" = "yes" or "no".
class MessagePopupContent : public PopupContent {
 public:
  void SetParts(engine::Text* message, engine::Text* yesText, engine::Text* noText, engine::Button* yesButton,
                engine::Button* noButton);
  void Fetch(const std::string& message, const std::string& yes, const std::string& no);
  void Yes();
  void No();

 protected:
  void Start() override;

 private:
  engine::ComponentRef<engine::Text> _message, _yesText, _noText;
  engine::ComponentRef<engine::Button> _yesButton, _noButton;
};
