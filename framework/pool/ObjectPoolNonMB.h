#pragma once
#include <deque>
#include <functional>
#include <utility>

namespace Korvi {

// A pool of plain objects: unbounded, makes nothing ahead of time, hands out the
// oldest idle object first. The caller resets an object's state itself.
template <typename T>
class ObjectPoolNonMB {
 public:
  explicit ObjectPoolNonMB(std::function<T()> generator) : _generator(std::move(generator)) {}

  T Get() {
    if (_queue.empty()) _queue.push_back(_generator());
    T obj = std::move(_queue.front());
    _queue.pop_front();
    return obj;
  }

  void Retrieve(T obj) { _queue.push_back(std::move(obj)); }

  size_t IdleCount() const { return _queue.size(); }

 private:
  std::deque<T> _queue;
  std::function<T()> _generator;
};

}  // namespace Korvi
