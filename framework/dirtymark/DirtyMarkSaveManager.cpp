#include "framework/dirtymark/DirtyMarkSaveManager.h"

#include "framework/dirtymark/DirtyMarkNode.h"
#include "framework/economy/SaveConvert.h"

namespace Korvi {

namespace {
// Depth first in insertion order; a node's full id is its parent's, ".", its own.
void Collect(const DirtyMarkNode& node, const std::string& fullId, Save::SaveDict& out) {
  if (node.IsLeafNode()) {
    out.Set(fullId, node.Dirty().Value());
    return;
  }
  for (const auto& child : node.Children()) Collect(*child, fullId + "." + child->id, out);
}
}  // namespace

Save::SaveDict DirtyMarkSaveManager::GetSaveData() {
  Save::SaveDict data;
  for (const auto& top : _root->Children()) Collect(*top, top->id, data);
  return data;
}

void DirtyMarkSaveManager::Load(const Save::SaveDict* saveData) {
  if (!saveData) return;
  for (const auto& [key, value] : *saveData)
    if (SaveConvert::ToBoolean(value)) _root->SearchChild(key).MarkDirty();
}

}  // namespace Korvi
