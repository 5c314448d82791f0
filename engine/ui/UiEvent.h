#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners (button clicks, value changes). Listeners removed while the
// event runs are not called afterwards; listeners added while it runs wait for the
// next invocation.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener fn) {
    int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->alive = false;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->alive && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
