#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/Reactive.h"

namespace Korvi {

// One node of the new-content tree. A leaf is marked and cleaned directly; an inner
// node's flag is the OR of its children's and follows them.
class DirtyMarkNode {
 public:
  class TreeNodeMarkException : public std::logic_error {
   public:
    TreeNodeMarkException() : std::logic_error("Dirty Mark Node :: Only leaf node can be marked dirty actively!") {}
  };

  explicit DirtyMarkNode(std::string id);
  DirtyMarkNode(const DirtyMarkNode&) = delete;
  DirtyMarkNode& operator=(const DirtyMarkNode&) = delete;

  const std::string id;

  engine::ReadOnlyReactiveProperty<bool> Dirty() const { return _dirty.AsReadOnly(); }
  bool IsLeafNode() const { return _children.empty(); }
  const std::vector<std::unique_ptr<DirtyMarkNode>>& Children() const { return _children; }

  // Resolves a dotted path below this node, making the nodes that are missing.
  DirtyMarkNode& SearchChild(const std::string& childId);
  DirtyMarkNode& SearchChild(const std::vector<std::string>& segments);

  void MarkDirty();
  void Clean();
  DirtyMarkNode& AddChild(std::unique_ptr<DirtyMarkNode> child);

  // Raised whenever a direct child's flag changes.
  engine::Event<> ChildNodeUpdated;

 private:
  engine::ReactiveProperty<bool> _dirty{false};
  std::vector<std::unique_ptr<DirtyMarkNode>> _children;
  std::vector<engine::Subscription> _childObservers;
  engine::Observable<bool> _childrenDirtyCombined;
  engine::Subscription _markObserver;
};

}  // namespace Korvi
