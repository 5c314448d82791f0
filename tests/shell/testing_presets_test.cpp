// Testing presets: the bundle is fetched by its hash from the local tree, checked,
// and a preset is found by its serial.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/shapes/ShapeCatalog.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/download/BundleHash.h"
#include "shell/debug/TestingPresetLoader.h"
#include "tests/framework/save_test_support.h"

namespace {

using engine::LogLevel;

class PresetRig {
 public:
  // address: the folder holding v1/ (the app's own tree unless given).
  explicit PresetRig(std::string address = {}) : backend({dir.path().string(), 7, false}) {
    // The catalogue is shared by the whole process, so it is loaded just once, by the first rig
    // that finds it empty.
    if (zolt::ShapeCatalog::Count() == 0) zolt::ShapeCatalog::LoadFromContent();
    zolt::TestingPresetLoader::Config c;
    c.address = address.empty() ? "file://" + engine::ContentLoader::FullPath("testingpresets") + "/v1/" : address;
    // Bundles are stored in the rig's own temporary folder, so one rig can't pick up what another
    // downloaded.
    c.download = {(dir.path() / "bundles").string(), 3000, true};
    auto& go = backend.engine().CreateObject("Presets");
    field = &engine::InputField::Create(go, "serial", {400, 100}, 40);
    loader = &go.AddComponent<zolt::TestingPresetLoader>(std::move(c));
    // LoadPreset takes no argument: the serial reaches it through this field, which Load fills
    // first.
    loader->inputField = field;
    backend.Step();
  }
  // Downloads finish on a worker in real time: frames until done, bounded.
  bool Load(const std::string& serial) {
    field->SetText(serial);
    auto task = loader->LoadPreset();
    // The limit is in real time, since frames alone could run through long before the worker is
    // done; the short sleep leaves the worker time to run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsDone() && std::chrono::steady_clock::now() < end) {
      backend.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A timeout gives false, just as a refused preset does, and Result is not read from an
    // unfinished task.
    return task.IsDone() && task.Result();
  }

  // Declared before backend, whose constructor reads this path, and so also removed after it.
  zolt_test::TempDir dir;
  engine::HeadlessBackend backend;
  engine::InputField* field = nullptr;
  zolt::TestingPresetLoader* loader = nullptr;
};

TEST(TestingPresetsTest, LoadFromTheLocalTreeAndReuseTheBundle) {
  PresetRig rig;
  ASSERT_TRUE(rig.Load("line-clear"));
  const auto& preset = rig.loader->CurrentPreset();
  ASSERT_TRUE(preset);
  EXPECT_EQ(preset->mapData.size(), 3u);
  ASSERT_EQ(preset->shapeSetData.size(), 3u);
  EXPECT_EQ(preset->shapeSetData[1].colorIndices.size(), 1u);
  EXPECT_EQ(rig.loader->QueuedMaps(), 2u) << "the first board is on, two wait";
  // Kept for comparison: the next load changes the preset but must come from this same bundle.
  auto bundle = rig.loader->Bundle();
  ASSERT_TRUE(bundle);
  ASSERT_TRUE(rig.Load("no-room"));
  EXPECT_EQ(rig.loader->Bundle(), bundle) << "a second load reuses the bundle";
  EXPECT_EQ(rig.loader->CurrentPreset()->mapData.size(), 1u);
}

TEST(TestingPresetsTest, AnUnknownOrUnsafeSerialAppliesNothing) {
  PresetRig rig;
  ASSERT_TRUE(rig.Load("line-clear"));
  // Copied rather than bound by reference, so it can't follow a later change of the loader's
  // current preset.
  const auto before = rig.loader->CurrentPreset();
  engine::LogCapture log;
  for (const char* serial : {"missing", "../line-clear", "line-clear.asset", ""}) {
    EXPECT_FALSE(rig.Load(serial)) << serial;
    EXPECT_EQ(rig.loader->CurrentPreset(), before) << serial;
  }
  // The first preset left two boards waiting. A refused serial keeps that preset current but
  // empties its queue.
  EXPECT_EQ(rig.loader->QueuedMaps(), 0u) << "the earlier preset's boards stop";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Testing preset not found :: missing"));
}

// Bundles written to a folder of the test: what the hash names and what comes.
void WriteTree(const std::filesystem::path& root, const std::string& bundle, const std::string& hash) {
  const auto folder = root / "v1/iOS/testing-presets";
  std::filesystem::create_directories(folder);
  // Binary mode keeps the bytes equal to those that were hashed. Each temporary stream closes at
  // the end of its statement, so both files are complete before a loader reads them.
  std::ofstream(folder / "testingpreset.bundle", std::ios::binary) << bundle;
  // The line break is part of the setup: the hash has to be accepted with it, as the good case
  // shows.
  std::ofstream(folder / "testingpreset.hash") << hash << "\n";
}

TEST(TestingPresetsTest, ABundleIsCheckedByItsHashThenParsedBeforeUse) {
  const std::string good =
      R"({"assets":{"Assets/TestingPresets/a.asset":{"mapData":[[{"coords":[1,1]}]],"shapeSetData":[]}}})";
  const std::string outside =
      R"({"assets":{"Assets/TestingPresets/a.asset":{"mapData":[[{"coords":[10,1]}]],"shapeSetData":[]}}})";
  const std::string badShape =
      R"({"assets":{"Assets/TestingPresets/a.asset":{"mapData":[],"shapeSetData":[{"shapes":[999]}]}}})";
  // The last two cases carry correct hashes, so it is the content check that refuses them. The
  // tampered one adds a single space, which leaves the JSON valid, so just the hash can give it
  // away.
  struct Case {
    const char* name;
    std::string bundle, hash;
    bool loads;
    const char* logged;
  } cases[] = {
      {"good", good, platform::BundleHash::Of(good).ToString(), true, nullptr},
      {"tampered", good + " ", platform::BundleHash::Of(good).ToString(), false, "Testing preset could not be loaded"},
      {"no hash", good, "not a hash", false, "testingpreset.hash is not 32 hex digits"},
      {"cell off the board", outside, platform::BundleHash::Of(outside).ToString(), false, "outside the board"},
      {"unknown shape", badShape, platform::BundleHash::Of(badShape).ToString(), false, "no shape has this id"},
  };
  for (const Case& c : cases) {
    zolt_test::TempDir tree;
    WriteTree(tree.path(), c.bundle, c.hash);
    // The address ends in v1/, the folder WriteTree fills below the root.
    PresetRig rig("file://" + tree.path().string() + "/v1/");
    engine::LogCapture log;
    EXPECT_EQ(rig.Load("a"), c.loads) << c.name;
    if (c.logged) {
      EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, c.logged)) << c.name;
    }
    if (!c.loads) {
      // Each case has a new rig with no earlier preset to keep, so a refused bundle must leave it
      // empty.
      EXPECT_FALSE(rig.loader->CurrentPreset()) << c.name;
    }
  }
}

}  // namespace
