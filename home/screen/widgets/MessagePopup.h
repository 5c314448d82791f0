#pragma once
#include "engine/text/LocalizedText.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"

namespace zolt {

// The popup "message": a title and a message, each given in the open bag as the key
// of a localized text ("title", "message").
class MessagePopup : public UIPopup {
 public:
  MessagePopup(engine::LocalizedText* titleString, engine::LocalizedText* messageString)
      : _titleString(titleString), _messageString(messageString) {}

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;

 private:
  engine::ComponentRef<engine::LocalizedText> _titleString;
  engine::ComponentRef<engine::LocalizedText> _messageString;
};

}  // namespace zolt
