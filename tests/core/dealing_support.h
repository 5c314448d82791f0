/*
 * Supplies the fixture and small builders with which dealing tests control what a rule sees and
 * draws. DealTest registers plain stubs for round, score and block count in a GameEnvironment,
 * next to a place checker over its board, and tests steer a rule by writing to the stubs' fields.
 * Random draws go through sources set on ShapeRandom, which outlive a single test unless reset, so
 * TearDown removes them. SetOf and LineOf build the input of a rule, and Ids turns its output into
 * comparable numbers.
 */
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "CoreTestSupport.h"
#include "core/environment/GameEnvironment.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/scoring/IScoreGetter.h"
#include "core/shapes/IRoundGetter.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/ShapeRandom.h"
#include "core/shapes/ShapeSet.h"
#include "core/shapes/ShapeRandom.h"
#include "core/shapes/factories/IBlockCountSource.h"
#include "engine/reactive/ReactiveProperty.h"

namespace dealtest {

// RoundOfSet hands out a read-only view of the property, so a test moves the round with
// round.SetValue.
struct Rounds : zolt::IRoundGetter {
  engine::ReadOnlyReactiveProperty<int> RoundOfSet() const override { return round.AsReadOnly(); }
  engine::ReactiveProperty<int> round{1};
};

// Only the current and the default score vary here; saving gives an empty dictionary, and loading
// and resetting leave the values alone.
struct Score : zolt::IScoreGetter {
  const engine::ReactiveProperty<int32_t>& CurrentScore() const override { return current; }
  int32_t DefaultScore() const override { return defaultScore; }
  int32_t BlockCleared() const override { return 0; }
  const std::vector<std::shared_ptr<zolt::IScoreBonusProvider>>& ScoreBonusProviders() const override {
    return providers;
  }
  std::string Key() const override { return "score"; }
  Korvi::Save::SaveDict GetSaveData() override { return {}; }
  void Load(const Korvi::Save::SaveDict*) override {}
  void OnEnvironmentReset() override {}

  engine::ReactiveProperty<int32_t> current{0};
  int32_t defaultScore = 0;
  std::vector<std::shared_ptr<zolt::IScoreBonusProvider>> providers;
};

struct Blocks : zolt::IBlockCountSource {
  int BlockOnBoardCount() const override { return count; }
  int count = 30;
};

// A set of one shape, and lines of such sets: the dealt id tells where a draw came from.
inline std::shared_ptr<zolt::ShapeSet> SetOf(std::vector<int> ids) {
  auto s = std::make_shared<zolt::ShapeSet>();
  // Every entry gets the same weight of 1. Order and repeats are kept, so an id given twice takes
  // two entries.
  for (int id : ids) s->shapes.push_back({1, id});
  return s;
}
// Wraps each id in a set of its own: LineOf({4, 6}) holds two sets, and a dealt 6 can only come
// from the second.
inline std::shared_ptr<zolt::ShapeFactoryLine> LineOf(std::vector<int> ids) {
  auto l = std::make_shared<zolt::ShapeFactoryLine>();
  for (int id : ids) l->shapeSets.push_back({1, SetOf({id})});
  return l;
}

inline std::vector<int> Ids(const std::vector<const zolt::Shape*>& shapes) {
  std::vector<int> ids;
  // A null shape becomes -1, so it shows up as a mismatch in the comparison instead of being
  // dereferenced.
  for (const zolt::Shape* s : shapes) ids.push_back(s ? s->Id() : -1);
  return ids;
}

// A game registry over a 10 x 10 board with the content catalogue, a round
// counter, a score and a block count; the draws are scripted when a test says so.
class DealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue is shared by the whole process, so it is emptied before loading and again in
    // TearDown.
    zolt::ShapeCatalog::Clear();
    zolt::ShapeCatalog::LoadFromContent();
    // The object created in the board's engine holds the environment; env is just a pointer to it.
    env = &board.engine_.CreateObject("play").AddComponent<zolt::GameEnvironment>();
    checker = std::make_unique<zolt::ShapePlaceChecker>(*board.board);
    env->Register<zolt::IRoundGetter>(rounds);
    env->Register<zolt::IScoreGetter>(score);
    env->Register<zolt::IBlockCountSource>(blocks);
    env->Register<zolt::ShapePlaceChecker>(*checker);
  }
  void TearDown() override {
    // The scripted integer source captures this fixture, so it must be gone before the fixture is
    // destroyed.
    zolt::ShapeRandom::SetSource({});
    zolt::ShapeRandom::SetIntSource({});
    zolt::ShapeCatalog::Clear();
  }

  // Every float draw takes the middle of its range.
  static void MiddleDraws() {
    // A draw from 0 to 3 gives 1.5, for example.
    zolt::ShapeRandom::SetSource([](float lo, float hi) { return (lo + hi) / 2.0f; });
  }
  // Integer draws come from the list in order.
  void ScriptInts(std::vector<int> values) {
    // Replaces whatever was left of an earlier script. The recorded intRanges are kept, so a test
    // that wants only the new ones clears them itself.
    ints = std::deque<int>(values.begin(), values.end());
    zolt::ShapeRandom::SetIntSource([this](int lo, int hi) {
      intRanges.push_back({lo, hi});
      // The script needs at least as many values as there are draws, because front() on an empty
      // deque is undefined. Values are returned as given, without fitting them into lo and hi.
      const int v = ints.front();
      ints.pop_front();
      return v;
    });
  }

  coretest::Board board;
  zolt::GameEnvironment* env = nullptr;
  // Declared after the board it refers to, so it is destroyed before it.
  std::unique_ptr<zolt::ShapePlaceChecker> checker;
  Rounds rounds;
  Score score;
  Blocks blocks;
  std::deque<int> ints;
  std::vector<std::pair<int, int>> intRanges;
};

}  // namespace dealtest
