/*
 * Builds a tree of flags on demand and wires each parent to its children through subscriptions.
 * Marks enter at leaves, and each change climbs level by level through the combined OR.
 */
#include "framework/dirtymark/DirtyMarkNode.h"

namespace Korvi {

namespace {
std::vector<std::string> SplitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto dot = text.find('.', start);
    if (dot == std::string::npos) {
      // The rest after the last dot is always a part, so "a.b" gives two parts and an empty text
      // gives one empty part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
}
}  // namespace

DirtyMarkNode::DirtyMarkNode(std::string nodeId) : id(std::move(nodeId)) {}

DirtyMarkNode& DirtyMarkNode::SearchChild(const std::string& childId) { return SearchChild(SplitDots(childId)); }

DirtyMarkNode& DirtyMarkNode::SearchChild(const std::vector<std::string>& segments) {
  DirtyMarkNode* node = this;
  for (const std::string& segment : segments) {
    DirtyMarkNode* next = nullptr;
    for (auto& child : node->_children)
      if (child->id == segment) {
        next = child.get();
        break;
      }
    if (!next) next = &node->AddChild(std::make_unique<DirtyMarkNode>(segment));
    node = next;
  }
  return *node;
}

void DirtyMarkNode::MarkDirty() {
  // An inner node's flag is derived, so a mark set directly would be out of step with its
  // children.
  if (!IsLeafNode()) throw TreeNodeMarkException();
  _dirty.SetValue(true);
}

void DirtyMarkNode::Clean() {
  if (IsLeafNode()) {
    _dirty.SetValue(false);
    return;
  }
  // Only leaves are written; the inner flags fall through their subscriptions.
  for (auto& child : _children) child->Clean();
}

DirtyMarkNode& DirtyMarkNode::AddChild(std::unique_ptr<DirtyMarkNode> child) {
  DirtyMarkNode& added = *child;
  _children.push_back(std::move(child));
  _childObservers.push_back(added._dirty.Skip(1).Subscribe([this] { ChildNodeUpdated.Invoke(); }));

  // The OR grows as a chain: with children a, b and c it is (a || b) || c.
  _childrenDirtyCombined =
      _children.size() == 1
          ? added._dirty.AsObservable()
          : engine::CombineLatest(_childrenDirtyCombined, added._dirty, [](bool a, bool b) { return a || b; });
  // The subscription to the shorter chain goes first, leaving a single writer of _dirty.
  _markObserver.Dispose();
  _markObserver = _childrenDirtyCombined.Subscribe([this](bool dirty) { _dirty.SetValue(dirty); });
  return added;
}

}  // namespace Korvi
