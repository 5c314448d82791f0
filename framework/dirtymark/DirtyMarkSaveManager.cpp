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
  // Clean entries are re-created too, so the next save still holds them.
  for (const auto& [key, value] : *saveData) {
    DirtyMarkNode& node = _root->SearchChild(key);
    if (SaveConvert::ToBoolean(value)) node.MarkDirty();
  }
}

}  // namespace Korvi
