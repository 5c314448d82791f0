#pragma once

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

// Loads the text tables and selects the locale before the first frame: the locale
// the boot step's rule picks for the --lang option, else for the system language.
// A bad table stops the start with its file and key.
void SetUpLocale(engine::Engine& engine, const Options& options);

}  // namespace app
