#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/ISaveCapture.h"
#include "framework/save/nrbf/SaveDict.h"

namespace Korvi::Save {

// One Save call's data as the main thread took it: a dictionary built at once or
// a capture still to build, and the children's data under their keys. Immutable
// once handed to the writer.
class CapturedSave {
 public:
  explicit CapturedSave(SaveDict own) : own_(std::move(own)) {}
  explicit CapturedSave(std::shared_ptr<const ISaveCapture> capture) : capture_(std::move(capture)) {}

  // Appended after the own data and earlier children, as the dictionary holds them.
  void AddChild(std::string key, CapturedSave child);
  // A key of the own data (built at once) or of an earlier child.
  bool HasKey(std::string_view key) const;

  // The whole dictionary, children nested under their keys.
  SaveDict Build() const;
  // The dictionary itself when nothing is left to build; null otherwise.
  const SaveDict* Plain() const { return capture_ || !children_.empty() ? nullptr : &own_; }

 private:
  struct Child;
  SaveDict own_;
  std::shared_ptr<const ISaveCapture> capture_;
  std::vector<Child> children_;
};

struct CapturedSave::Child {
  std::string key;
  CapturedSave data;
};

}  // namespace Korvi::Save
