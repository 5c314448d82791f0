#pragma once
#include <vector>

namespace engine {

// The screens the device has, the app's own window first, which is always on.
// A backend reports how many there are; a second one can be switched on, but the
// desktop backend draws only into its window, so nothing appears there yet.
class Display {
 public:
  static const std::vector<Display>& displays();
  // Switches the display at `index` on; an index the device lacks does nothing.
  static void Activate(int index);

  bool active() const { return active_; }

  // Backends only: the number of screens (at least the window's).
  static void SetCount(int count);

 private:
  static std::vector<Display>& List();
  bool active_ = false;
};

}  // namespace engine
