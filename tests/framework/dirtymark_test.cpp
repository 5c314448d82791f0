/*
 * Exercises a tree of flags addressed by dotted ids, where leaves are marked and each parent is
 * dirty while something below it is. The DirtyMarks tests go through the static manager and share
 * its one tree, so they depend on TearDown to leave it clean. The other tests build their own
 * trees from DirtyMarkNode, and the last one sends a tree through save data into another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/dirtymark/DirtyMarkNode.h"
#include "framework/dirtymark/DirtyMarkSaveManager.h"

using namespace Korvi;

namespace {

// The manager's tree lives for the run: each test uses its own top-level ids and
// cleans them when done, so "root" reads false between tests.
class DirtyMarks : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* id : {"dmt_shop", "dmt_a", "dmt_b", "dmt_c"}) DirtyMarkManager::Clean(id);
  }
};

TEST_F(DirtyMarks, IdsAreLowerCasedAndParentsFollowTheirLeaves) {
  DirtyMarkManager::MarkDirty("DMT_Shop.Skin_07");
  EXPECT_TRUE(DirtyMarkManager::GetDirtyMark("dmt_shop").Value());
  EXPECT_TRUE(DirtyMarkManager::GetDirtyMark("dmt_shop.skin_07").Value());
  for (const char* root : {"root", "ROOT", "Root"}) EXPECT_TRUE(DirtyMarkManager::GetDirtyMark(root).Value()) << root;

  // Cleaning an inner node cleans the leaves below it, and the change travels up to the root.
  DirtyMarkManager::Clean("dmt_shop");
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("dmt_shop.skin_07").Value());
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("dmt_shop").Value());
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("root").Value());
}

TEST_F(DirtyMarks, AnInnerNodeIsDirtyWhileAnyLeafBelowIs) {
  DirtyMarkManager::MarkDirty("dmt_a.x.1");
  DirtyMarkManager::MarkDirty("dmt_a.y");
  // Leaves "dmt_a.x" with no dirty leaf, while "dmt_a" stays dirty through "dmt_a.y".
  DirtyMarkManager::Clean("dmt_a.x.1");
  EXPECT_TRUE(DirtyMarkManager::GetDirtyMark("dmt_a").Value());
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("dmt_a.x").Value());
  DirtyMarkManager::Clean("dmt_a.y");
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("dmt_a").Value());
}

TEST_F(DirtyMarks, MarkingAnInnerNodeFailsAndALeafNotifiesOncePerChange) {
  DirtyMarkManager::MarkDirty("dmt_b.leaf");
  try {
    DirtyMarkManager::MarkDirty("dmt_b");
    FAIL() << "an inner node was marked";
  } catch (const DirtyMarkNode::TreeNodeMarkException& e) {
    EXPECT_STREQ(e.what(), "Dirty Mark Node :: Only leaf node can be marked dirty actively!");
  }

  std::vector<bool> seen;
  // Subscribing delivers the current value at once, which is the true in the result. The two marks
  // add nothing, and cleaning two dirty leaves gives a single false.
  auto sub = DirtyMarkManager::GetDirtyMark("dmt_b").Subscribe([&](bool v) { seen.push_back(v); });
  DirtyMarkManager::MarkDirty("dmt_b.leaf");  // already dirty
  DirtyMarkManager::MarkDirty("dmt_b.other");  // parent stays dirty
  DirtyMarkManager::Clean("dmt_b");
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Once "a" has a child its own mark no longer counts: it takes the flag of the new, clean "a.b",
// and the root follows. A dirty leaf therefore loses its mark when something is first looked up
// below it.
TEST(DirtyMarkNodeTree, ALeafThatGetsAFirstChildTakesTheChildsFlag) {
  DirtyMarkNode root("root");
  DirtyMarkNode& leaf = root.SearchChild("a");
  leaf.MarkDirty();
  int childUpdates = 0;
  auto sub = root.ChildNodeUpdated.Subscribe([&] { ++childUpdates; });
  root.SearchChild("a.b");
  EXPECT_FALSE(leaf.Dirty().Value());
  EXPECT_FALSE(root.Dirty().Value());
  // The root announces a node created two levels down, not just its direct children.
  EXPECT_EQ(childUpdates, 1);

  // Empty segments are nodes too.
  DirtyMarkNode& odd = root.SearchChild("x..y");
  EXPECT_EQ(root.SearchChild("x").Children().front()->id, "");
  // Looking up by a list of segments reaches the same node as the dotted text, empty segment
  // included.
  EXPECT_EQ(&root.SearchChild(std::vector<std::string>{"x", "", "y"}), &odd);
}

TEST(DirtyMarkSave, WritesEveryLeafByItsFullIdAndLoadsDirtyOnes) {
  DirtyMarkNode root("root");
  root.SearchChild("collection.theme.3").MarkDirty();
  root.SearchChild("daily_plant");
  DirtyMarkSaveManager saver(root);
  EXPECT_EQ(saver.Key(), "dirty_mark_save");
  Save::SaveDict data = saver.GetSaveData();
  // Ids are stored without the "root" prefix, and inner nodes such as "collection" have no entry
  // since their flag follows from the leaves.
  EXPECT_EQ(data, (Save::SaveDict{{"collection.theme.3", true}, {"daily_plant", false}}));

  DirtyMarkNode other("root");
  DirtyMarkSaveManager loader(other);
  loader.Load(&data);
  // Saved again before anything looks a node up: clean leaves must survive the trip.
  EXPECT_EQ(loader.GetSaveData(), data);
  EXPECT_TRUE(other.SearchChild("collection").Dirty().Value());
  EXPECT_FALSE(other.SearchChild("daily_plant").Dirty().Value());
}

}  // namespace
