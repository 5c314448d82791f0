#pragma once
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"

// A button that can be awaited: every pending Wait ends at the next click.
class AwaitableButton : public engine::Component {
 public:
  engine::Task<> Wait();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Clicked();
  engine::CompletionSource<> _taskCompletionSource;
  engine::ComponentRef<engine::Button> _button;
  int _listener = 0;
};
