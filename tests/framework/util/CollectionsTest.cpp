/*
 * Checks a k-d tree of transforms against a plain linear scan, and a read-only map view against
 * the map beneath it. Tree items are real scene objects, so a test can move them without telling
 * the tree and then call UpdatePositions to bring the tree up to date.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "framework/util/KdTree.h"
#include "framework/util/ReadOnlyDictionary.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class KdTreeTest : public EngineTest {
protected:
  static Ref<Transform> At(Vec3 position) {
    Transform& item = SceneObject::Create("Item").transform();
    item.SetPosition(position);
    return item;
  }

  /// On a coarse lattice, so that ties and equal coordinates are common.
  static Vec3 Anywhere() { return Vec3{Random::Range(-9, 9), Random::Range(-9, 9), Random::Range(-9, 9)}; }

  // Compares distances, not items: on the lattice several items can be equally near, and any of
  // them is a right answer. The axes vector multiplies y by 0 for a 2D tree, so the scan ignores
  // height as that tree must.
  static void ExpectBruteForceAnswers(KdTree<Transform>& tree, Vec3 axes) {
    for (int query = 0; query < 50; ++query) {
      // The stretch lets queries fall outside the items' box, for example at -9 * 1.25 = -11.25.
      const Vec3 point = Anywhere() * 1.25f;
      const auto distance = [&](Ref<Transform> item) {
        return SquaredLength((item->Position() - point) * axes);
      };
      ASSERT_EQ(distance(tree.FindClosest(point)), distance(std::ranges::min(tree.ToList(), {}, distance)));
    }
  }
};

TEST_F(KdTreeTest, TheNearestIsTheBruteForceOneAlsoAfterRemovalsAndRebuilds) {
  for (const bool just2D : {false, true}) {
    const Vec3 axes(1, just2D ? 0 : 1, 1);
    KdTree<Transform> tree(just2D);
    for (int i = 0; i < 200; ++i) {
      tree.Add(At(Anywhere()));
    }
    ExpectBruteForceAnswers(tree, axes);
    // Under half of the 200 items, so the search has to prune and cannot hand back the whole tree.
    EXPECT_LT(tree.FindClose(Anywhere()).size(), 100u);

    // No UpdatePositions follows the removals: answers must be right straight away.
    tree.RemoveAt(0);
    tree.RemoveAll([](Ref<Transform> item) { return item->Position().x > 3; });
    ExpectBruteForceAnswers(tree, axes);

    // The items move behind the tree's back, so the comparison would fail without the rebuild
    // below.
    for (const Ref<Transform>& item : tree) {
      item->SetPosition(Anywhere());
    }
    tree.UpdatePositions();
    ExpectBruteForceAnswers(tree, axes);
  }
}

TEST_F(KdTreeTest, ItKeepsTheOrderOfInsertionAndRefusesBadIndexes) {
  KdTree<Transform> tree;
  EXPECT_FALSE(tree.FindClosest({}));
  const std::vector items{At({5, 0, 0}), At({1, 0, 0}), At({1, 0, 0})};
  tree.AddAll(items);
  // The last two items share one place, and the earlier inserted one wins the tie.
  EXPECT_EQ(tree.FindClosest({1, 0, 0}), items[1]);
  const auto isNear = [](Ref<Transform> item) { return item->Position().x < 2; };
  EXPECT_EQ(tree.Find(isNear), items[1]);
  EXPECT_EQ(tree.FindAll(isNear).Count(), tree.CountAll(isNear));
  tree.RemoveAt(0);
  EXPECT_THAT(tree.ToList(), ElementsAre(items[1], items[2]));
  // Two items remain, so -1 and 2 are the nearest indexes outside the range 0 to 1.
  for (const int index : {-1, 2}) {
    EXPECT_THROW(tree[index], std::out_of_range);
    EXPECT_THROW(tree.RemoveAt(index), std::out_of_range);
  }
}

TEST_F(KdTreeTest, ATimedRebuildWaitsItsTurn) {
  KdTree<Transform> tree;
  const std::vector items{At({0, 0, 0}), At({5, 0, 0})};
  tree.AddAll(items);
  // The argument acts as rebuilds per second, so 2 means one at most every 0.5 s. At 0.4 s the
  // tree still holds the second item at x = 5, and the first is nearer to -5. At 0.6 s the rebuild
  // goes through and the moved item is found.
  tree.UpdatePositions(2);
  items[1]->SetPosition({-5, 0, 0});
  RunSeconds(0.4f);
  tree.UpdatePositions(2);
  EXPECT_EQ(tree.FindClosest({-5, 0, 0}), items[0]);
  RunSeconds(0.2f);
  tree.UpdatePositions(2);
  EXPECT_EQ(tree.FindClosest({-5, 0, 0}), items[1]);
}

TEST(ReadOnlyDictionaryTest, ItSeesChangesToTheDictionaryAndMakesNone) {
  std::map<int, int> dictionary{{1, 10}};
  ReadOnlyDictionary view(dictionary);
  dictionary[2] = 20;
  std::vector<std::pair<int, int>> pairs(3);
  // Copying starts at index 1, so slot 0 keeps its zeros. From index 2 there is one slot left for
  // two entries, which must throw.
  view.CopyTo(pairs, 1);
  EXPECT_THAT(pairs, ElementsAre(std::pair(0, 0), std::pair(1, 10), std::pair(2, 20)));
  EXPECT_THROW(view.CopyTo(pairs, 2), std::out_of_range);
  // Key and value must both match: key 2 exists, but it holds 20.
  EXPECT_FALSE(view.Contains({2, 10}));
  EXPECT_THAT([&] { view.Remove(1); },
              testing::ThrowsMessage<std::logic_error>("This dictionary is read-only"));
}

}  // namespace
