#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
}
namespace zolt {
class BootServices;
class Loader;
}  // namespace zolt

namespace app {

struct Options;
class StartFailure;

// First of all: the app's records and content, made but not loaded (the boot steps
// load them). Bad content throws.
void SetUpRecords();

// The boot chain of the run, after the set-ups that make the app's managers (audio,
// ads, skins, statistics): one persistent object "SystemLoader" holding every boot
// step of the records, the economy, the skins and the shop, in their order. Bad
// content throws.
void SetUpBootChain(engine::Engine& engine, const Options& options);

// The chain's object, for a later set-up's own steps: add a child object with the
// step (after the steps there, so it runs after them unless its dependencies say so).
engine::GameObject& BootChainObject(engine::Engine& engine);
// The step of that object name under the chain, or null.
zolt::Loader* FindBootStep(engine::Engine& engine, const std::string& name);

// Last: the boot sequence, which starts on the first frame and ends by opening the
// home (and the game asked for with --mode or --template). The cloud services are
// those given (null: none), which live for the run.
void SetUpBoot(engine::Engine& engine, const Options& options, StartFailure& failure, zolt::BootServices* cloud);

}  // namespace app
