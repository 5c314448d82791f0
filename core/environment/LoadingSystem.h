#pragma once
#include <string>

#include "engine/reactive/ReactiveProperty.h"

namespace zolt {

// The loading screen's shared lock: shown while the count is above zero, with
// the message the last flow set.
class LoadingSystem {
 public:
  static constexpr int kDefaultLoadingType = 0;

  void Lock() { _loadingCount.SetValue(_loadingCount.Value() + 1); }
  // An unmatched release goes below zero; the screen treats that as released.
  void Release() { _loadingCount.SetValue(_loadingCount.Value() - 1); }
  void SetLoadingMessage(const std::string& message) { _loadingMessage.SetValue(message); }
  void SetLoadingProgress(float progress) { _loadingProgress.SetValue(progress); }
  void SetShowingProgressBar(bool on) { _showingProgressBar.SetValue(on); }
  void SetLoadingType(int type) { _loadingType.SetValue(type); }

  engine::ReadOnlyReactiveProperty<int> LoadingCount() const { return _loadingCount.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<std::string> LoadingMessage() const { return _loadingMessage.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<float> LoadingProgress() const { return _loadingProgress.AsReadOnly(); }

 private:
  engine::ReactiveProperty<int> _loadingCount{0};
  engine::ReactiveProperty<std::string> _loadingMessage{std::string()};
  engine::ReactiveProperty<float> _loadingProgress{0.0f};
  engine::ReactiveProperty<bool> _showingProgressBar{false};
  engine::ReactiveProperty<int> _loadingType{kDefaultLoadingType};
};

}  // namespace zolt
