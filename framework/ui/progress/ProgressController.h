#pragma once
#include <algorithm>
#include <vector>

#include "engine/reactive/Event.h"

namespace Korvi::Progress {

// A counter moving toward Max that reports each check point it passes (in
// ascending order, once) and reaching the maximum (on every call at or above it).
template <typename T>
class ProgressController {
 public:
  struct CheckPoint {
    int Index;
    T Value;
  };

  virtual ~ProgressController() = default;

  int Id() const { return _id; }
  T Max() const { return _max; }
  T Progress() const { return _progress; }
  const std::vector<CheckPoint>& CheckPoints() const { return _checkPoints; }
  bool IsCompleted() const { return _progress >= _max; }

  engine::Event<int> OnProgressReachedCheckPoint;
  engine::Event<> OnProgressCompleted;

  // Sorts the caller's check points in place and keeps those below max.
  void Initialize(T max, std::vector<T>& checkPoints) {
    _max = max;
    std::sort(checkPoints.begin(), checkPoints.end());
    _checkPoints.clear();
    for (T v : checkPoints)
      if (v < _max) _checkPoints.push_back({static_cast<int>(_checkPoints.size()), v});
    Initialize();
  }
  void Initialize() {
    _checkPointPointer = 0;
    _progress = T{};
  }

  void Set(T amount) {
    _progress = amount;
    CheckProgress();
  }
  virtual void Advance(T amount) = 0;

  void CheckProgress() {
    while (_checkPointPointer < static_cast<int>(_checkPoints.size()) &&
           _progress >= _checkPoints[static_cast<size_t>(_checkPointPointer)].Value) {
      const int reached = _checkPointPointer++;
      OnProgressReachedCheckPoint.Invoke(reached);
    }
    if (_progress >= _max) OnProgressCompleted.Invoke();
  }

 protected:
  ProgressController(int id, T max, std::vector<T>& checkPoints) : _id(id) { Initialize(max, checkPoints); }

  // After a load: past every check point the progress has reached, silently.
  void RestorePointer() {
    _checkPointPointer = 0;
    while (_checkPointPointer < static_cast<int>(_checkPoints.size()) &&
           _checkPoints[static_cast<size_t>(_checkPointPointer)].Value <= _progress)
      ++_checkPointPointer;
  }

  int _id;
  T _max{};
  T _progress{};
  std::vector<CheckPoint> _checkPoints;
  int _checkPointPointer = 0;
};

}  // namespace Korvi::Progress
