#pragma once
#include <memory>
#include <string>

#include "framework/save/ISaveCapture.h"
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

  // Optional fast path for saving: a cheap copy of the state whose dictionary
  // the worker builds. nullptr (the default) makes the store call GetSaveData at
  // once. A saveable with children always has its own data built at once, since
  // their keys are checked against it.
  virtual std::shared_ptr<const ISaveCapture> CaptureSaveData() { return nullptr; }
};

}  // namespace Korvi::Save
