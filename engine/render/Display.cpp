/*
 * Holds the process-wide list of screens, which has at least one entry, the first one active from
 * the start.
 */
#include "engine/render/Display.h"

#include <algorithm>

namespace engine {

std::vector<Display>& Display::List() {
  static std::vector<Display> list = [] {
    std::vector<Display> l(1);
    l.front().active_ = true;
    return l;
  }();
  return list;
}

const std::vector<Display>& Display::displays() { return List(); }

void Display::Activate(int index) {
  auto& l = List();
  if (index >= 0 && index < static_cast<int>(l.size())) l[static_cast<size_t>(index)].active_ = true;
}

void Display::SetCount(int count) {
  auto& l = List();
  // Replaces each entry, so screens activated earlier are off again, except the first. A count of
  // 0 still leaves one.
  l.assign(static_cast<size_t>(std::max(count, 1)), Display());
  l.front().active_ = true;
}

}  // namespace engine
