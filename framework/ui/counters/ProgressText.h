#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class ProgressBarUI;

// "{prefix}{value} / {max}" beside a bar, kept up to date from its scene start on.
class ProgressText : public engine::Component {
 public:
  // Scene data.
  std::string _prefix;
  ProgressBarUI* _targetProgressBarUi = nullptr;

  void Start() override;

 private:
  void Write();

  engine::Text* _text = nullptr;
  engine::Subscription _max;
  engine::Subscription _value;
};
