#include "engine/scene/GameObject.h"
#include "framework/ui/widgets/AwaitableButton.h"

void AwaitableButton::Awake() {
  _taskCompletionSource = engine::CompletionSource<>();
  _button.Reset(GetComponent<engine::Button>());
  if (_button) _listener = _button->onClick.AddListener([this] { Clicked(); });
}

void AwaitableButton::OnDestroy() {
  if (_button) _button->onClick.RemoveListener(_listener);
}

void AwaitableButton::Clicked() {
  // Waiters resume inside this call; the fresh source is for waits that start after it.
  engine::CompletionSource<> fired = _taskCompletionSource;
  fired.TrySetResult();
  _taskCompletionSource = engine::CompletionSource<>();
}

engine::Task<> AwaitableButton::Wait() {
  // Through the member: a destroyed button drops the source and releases the wait.
  co_await _taskCompletionSource;
}
