/*
 * Assembles one dictionary from data that is ready or still to be built, then builds the children
 * recursively and appends them in the order they were added.
 */
#include "framework/save/CapturedSave.h"

namespace Korvi::Save {

void CapturedSave::AddChild(std::string key, CapturedSave child) {
  children_.push_back(Child{std::move(key), std::move(child)});
}

bool CapturedSave::HasKey(std::string_view key) const {
  if (own_.Contains(key)) return true;
  for (const Child& c : children_)
    if (c.key == key) return true;
  return false;
}

SaveDict CapturedSave::Build() const {
  // Works on a separate dictionary, so own_ stays unchanged.
  SaveDict data = capture_ ? capture_->Build() : own_;
  for (const Child& c : children_) data.Append(c.key, SaveValue(c.data.Build()));
  return data;
}

}  // namespace Korvi::Save
