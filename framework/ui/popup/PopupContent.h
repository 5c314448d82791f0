#pragma once
#include <string>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/frame/UIProperties.h"

// What a content window hosts; Close hands the window its result (null allowed).
class PopupContent : public engine::Component {
 public:
  engine::Event<const UIPropertiesPtr&> Closed;
  std::string title;
  bool enableCloseButton = true;

  void Close(UIPropertiesPtr result) { Closed.Invoke(result); }
};
