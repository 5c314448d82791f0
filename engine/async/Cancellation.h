#pragma once
#include <memory>

namespace engine {

// Thrown inside a task whose bound lifetime has ended, so that it unwinds at its
// next await. Not derived from std::exception on purpose: game code that catches
// std::exception must not swallow a cancellation.
struct TaskCanceled {};

// A shared flag that turns true once; a component owns one for its lifetime.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return state_ && *state_; }
  bool CanBeCanceled() const { return static_cast<bool>(state_); }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<bool> s) : state_(std::move(s)) {}
  std::shared_ptr<bool> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<bool>(false)) {}
  ~CancellationSource() = default;
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;

  void Cancel() { *state_ = true; }
  bool IsCancellationRequested() const { return *state_; }
  CancellationToken Token() const { return CancellationToken(state_); }

 private:
  std::shared_ptr<bool> state_;
};

}  // namespace engine
