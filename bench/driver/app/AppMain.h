#pragma once

namespace appbot {

// `zolt_driver --app ...`: the player bot or the monkey through the real app.
int RunApp(int argc, char** argv);
const char* AppUsage();

}  // namespace appbot
