/*
 * Lower-cases each id and looks it up in one static tree, so "Shop.New" and "shop.new" reach the
 * same node. Looking up an id makes its missing nodes, which lets a listener ask for a flag before
 * anything has marked it.
 */
#include "framework/dirtymark/DirtyMarkManager.h"

#include <algorithm>
#include <cctype>

namespace Korvi {

namespace {
std::string ToLower(std::string s) {
  // Taking unsigned char matters: std::tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

DirtyMarkNode& DirtyMarkManager::RootNode() {
  static DirtyMarkNode root(ROOT);
  return root;
}

DirtyMarkNode& DirtyMarkManager::Resolve(const std::string& id) {
  std::string lower = ToLower(id);
  // The root's own id names the whole tree here; passed to SearchChild it would make a child
  // called "root".
  if (lower == ROOT) return RootNode();
  return RootNode().SearchChild(lower);
}

engine::ReadOnlyReactiveProperty<bool> DirtyMarkManager::GetDirtyMark(const std::string& id) {
  return Resolve(id).Dirty();
}

void DirtyMarkManager::MarkDirty(const std::string& id) { RootNode().SearchChild(ToLower(id)).MarkDirty(); }

void DirtyMarkManager::Clean(const std::string& id) { RootNode().SearchChild(ToLower(id)).Clean(); }

}  // namespace Korvi
