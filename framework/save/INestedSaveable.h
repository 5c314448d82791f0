#pragma once
#include <vector>

namespace Korvi::Save {

class ISaveable;

// Implemented next to ISaveable by a saveable whose children live in its file,
// each child's dictionary under the child's key.
class INestedSaveable {
 public:
  virtual ~INestedSaveable() = default;
  // Asked afresh at every save and load; the children are not owned by the store.
  virtual std::vector<ISaveable*> GetChildren() = 0;
};

}  // namespace Korvi::Save
