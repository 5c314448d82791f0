#pragma once
#include "engine/async/Task.h"

namespace engine {
class Component;
}
class UIPopup;

// Until the popup closes. Ends with TaskCanceled when `owner` or the popup is
// destroyed first, so a step waiting on a popup never outlives its screen (a wait
// left hanging when the app closes would keep its whole task alive).
engine::Task<> WaitForPopupClose(UIPopup& popup, engine::Component& owner);
