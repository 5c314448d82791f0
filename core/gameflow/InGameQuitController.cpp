/*
 * Builds the one shared quit controller on first use and returns it to every caller.
 */
#include "core/gameflow/InGameQuitController.h"

namespace zolt {

InGameQuitController& InGameQuitController::Instance() {
  static InGameQuitController instance;
  return instance;
}

}  // namespace zolt
