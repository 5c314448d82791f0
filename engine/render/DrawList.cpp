/*
 * Orders a frame's draw commands and turns sorting layer names into the numbers that this order
 * compares.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

std::vector<const DrawCommand*> DrawList::Sorted() const {
  std::vector<const DrawCommand*> out;
  out.reserve(commands_.size());
  // The pointers refer into commands_, so a later Add or Clear can leave them dangling.
  for (auto& c : commands_) out.push_back(&c);
  std::stable_sort(out.begin(), out.end(), [](const DrawCommand* a, const DrawCommand* b) {
    if (a->space != b->space) return a->space == DrawSpace::World;
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->order != b->order) return a->order < b->order;
    return a->seq < b->seq;
  });
  return out;
}

int SortingLayers::Value(const std::string& name) {
  static const std::map<std::string, int> known = {
      {"Default", 0},      {"Background", 1},   {"Board", 2},      {"Cell", 3},
      {"BlockOnCell", 4},  {"Effect", 5},       {"BlockInShape", 6}, {"Shape", 6},
      {"DragShape", 7},    {"Particle", 8},     {"UI", 9},         {"Overlay", 10},
  };
  static std::mutex m;
  static std::map<std::string, int> extra;
  auto it = known.find(name);
  if (it != known.end()) return it->second;
  std::lock_guard lock(m);
  // The size is read before the insert: the first unknown name gets 100, the next 101. For a name
  // already present emplace changes nothing and the old value is returned, so values depend on the
  // order of first use.
  auto [e, inserted] = extra.emplace(name, 100 + static_cast<int>(extra.size()));
  return e->second;
}

}  // namespace engine
