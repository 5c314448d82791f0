#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// One page of a tab view.
class TabViewPage : public engine::Component {
 public:
  void Open() { gameObject().SetActive(true); }
  void Close() { gameObject().SetActive(false); }
};
