/*
 * Drives the two example components by key presses in a headless engine. In each test one
 * component saves on S, a second one with its own random numbers replaces it, and L must bring the
 * saved numbers over. Log lines confirm each stage.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/save/examples/NestedSaveableExample.h"
#include "framework/save/examples/SaveableExample.h"
#include "save_test_support.h"

namespace zolt_test {
namespace {

using engine::Key;
using engine::LogCapture;
using engine::LogLevel;

TEST(SaveExamples, SaveableExampleSavesOnSAndLoadsOnL) {
  // Declared before the fixture, so the folder outlives the fixture that uses its path.
  TempDir dir;
  SaveFixture fx(dir.path());
  auto& backend = fx.backend();
  LogCapture log;
  auto& first = backend.engine().CreateObject("example").AddComponent<SaveableExample>();
  backend.Step();
  const int saved = first.Number();
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Random number set to {0}", saved)));
  backend.PressKey(Key::S);
  backend.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Number saved :: {0}", saved)));
  SaveManager::WaitForPendingWrites();

  auto& second = backend.engine().CreateObject("again").AddComponent<SaveableExample>();
  // Only the second component is left when L is pressed, so the load line in the log comes from
  // it.
  backend.engine().Destroy(first.gameObject());
  backend.Step();
  backend.PressKey(Key::L);
  backend.Step();
  EXPECT_EQ(second.Number(), saved);
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Number loaded :: {0}", saved)));

  // Called directly with no dictionary, which the example reports as a type mismatch.
  second.Load(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Serialized object type Mismatch!!"));
}

TEST(SaveExamples, NestedExampleKeepsChildrenInItsFile) {
  TempDir dir;
  SaveFixture fx(dir.path());
  auto& backend = fx.backend();
  LogCapture log;
  auto& first = backend.engine().CreateObject("nested").AddComponent<NestedSaveableExample>();
  backend.Step();
  // Index 0 holds the parent's number and index i + 1 that of child i, so child4 is checked
  // against numbers[5].
  std::vector<int> numbers{first.Number()};
  for (int i = 0; i < NestedSaveableExample::kChildCount; ++i) numbers.push_back(first.Child(i).Number());
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("example_nested Random number set to {0}", numbers[0])));
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("child4 Random number set to {0}", numbers[5])));
  backend.PressKey(Key::S);
  backend.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Number saved example_nested :: {0}", numbers[0])));
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Number saved child2 :: {0}", numbers[3])));

  auto& second = backend.engine().CreateObject("nested2").AddComponent<NestedSaveableExample>();
  backend.engine().Destroy(first.gameObject());
  backend.Step();
  // There is no wait for the writer here: a load made while the key's write is pending is answered
  // from memory.
  backend.PressKey(Key::L);
  backend.Step();
  EXPECT_EQ(second.Number(), numbers[0]);
  for (int i = 0; i < NestedSaveableExample::kChildCount; ++i) {
    // The children are saved inside the parent's record, so this one load has to restore all of
    // them.
    EXPECT_EQ(second.Child(i).Number(), numbers[static_cast<size_t>(i) + 1]);
    EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Number loaded child{0} :: {1}", i, numbers[i + 1])));
  }
}

}  // namespace
}  // namespace zolt_test
