#pragma once

namespace zolt {

// The first-run greeting in which a new player types a name. It is switched off:
// the boot gives every new player a default name instead, so the sequence itself
// is not built.
class WelcomeScreen {
 public:
  static bool ShouldWelcome() { return false; }
};

}  // namespace zolt
