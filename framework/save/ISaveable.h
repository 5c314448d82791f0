#pragma once
#include <string>

#include "framework/save/nrbf/SaveDict.h"

namespace Korvi::Save {

// An object the save store can keep under its Key. Its key alone names the file.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string Key() const = 0;
  // Built fresh on every call; the store writes it later on its worker, so the
  // owner keeps nothing that points into it.
  virtual SaveDict GetSaveData() = 0;
  // A child whose stored value is not a dictionary gets nullptr.
  virtual void Load(const SaveDict* saveData) = 0;
};

}  // namespace Korvi::Save
