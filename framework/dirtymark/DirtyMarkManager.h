#pragma once
#include <string>

#include "engine/reactive/Reactive.h"
#include "framework/dirtymark/DirtyMarkNode.h"

namespace Korvi {

class DirtyMarkSaveManager;

// The run-wide tree of new-content flags, addressed by dotted ids (lower-cased).
class DirtyMarkManager {
 public:
  static constexpr const char* ROOT = "root";

  static engine::ReadOnlyReactiveProperty<bool> GetDirtyMark(const std::string& id);
  static void MarkDirty(const std::string& id);
  static void Clean(const std::string& id);

  static DirtyMarkNode& RootNode();

 private:
  static DirtyMarkNode& Resolve(const std::string& id);
};

}  // namespace Korvi
