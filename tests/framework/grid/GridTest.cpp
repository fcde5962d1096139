/*
 * Covers path search on a grid whose walls come from physics colliders, a target moved by touch,
 * and a board of cells built from templates. The path tests place blocks, let the grid read them
 * as walls and compare the search with an independent breadth-first one. The board tests build a
 * board, look cells up by column and then row, and check the fallbacks and log messages for places
 * that don't exist.
 */
#include <deque>
#include <map>

#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "framework/grid/GameGrid.h"
#include "framework/grid/MoveTarget.h"
#include "framework/grid/Pathfinding.h"
#include "support/PhysicsTest.h"

namespace {

class PathfindingTest : public PhysicsTest {
protected:
  PathfindingTest() : grid(Make<Grid>()), search(grid.object().Add<Pathfinding>()) {
    // A radius of 0.5 makes cells 1 wide, so the array is 12 by 8 and centred on the origin: cell
    // [6][4] lies at (0.5, 0.5).
    grid.vGridWorldSize = {12, 8};
    grid.fNodeRadius = 0.5f;
    grid.WallMask = LayerBit(0);
  }

  /// By a breadth-first search; -1 when there is no way.
  int Distance(Node& from, const Node& to) {
    std::map<const Node*, int> reached{{&from, 0}};
    for (std::deque<Node*> queue{&from}; !queue.empty(); queue.pop_front()) {
      for (Node* next : grid.GetNeighboringNodes(*queue.front())) {
        // A cell is queued just on its first visit, which in breadth-first order is also the
        // shortest. The start counts as reached even inside a wall, but no other wall is entered.
        if (!next->bIsWall && reached.try_emplace(next, reached[queue.front()] + 1).second) {
          queue.push_back(next);
        }
      }
    }
    return reached.contains(&to) ? reached[&to] : -1;
  }

  // Must stay declared before search, whose initialiser uses it.
  Grid& grid;
  Pathfinding& search;
};

TEST_F(PathfindingTest, FindsTheShortestWayThroughRandomWallsOfRealColliders) {
  grid.Init();
  // A fixed seed keeps a failing layout repeatable.
  RandomStream random(1);
  const auto anyCell = [&]() -> Node& { return grid.NodeArray[random.Range(0, 12)][random.Range(0, 8)]; };
  for (int wall = 0; wall < 45; ++wall) {
    Node& cell = anyCell();
    // The block stands at depth 3, yet has to mark its cell in the flat grid.
    Block({cell.vPosition, 3}, Vec3(1));
    grid.RefreshWall();
    ASSERT_TRUE(cell.bIsWall);

    for (int trial = 0; trial < 10; ++trial) {
      Node& from = anyCell();
      const Node& to = anyCell();
      const auto path = search.FindPath(from.vPosition, to.vPosition);
      // The path leaves out its start, so its size equals the number of steps, and start equal to
      // goal gives an empty path instead of none.
      ASSERT_EQ(path ? std::ssize(*path) : -1, Distance(from, to));
      const Node* at = &from;
      for (const Node* next : path.value_or(std::vector<Node*>())) {
        ASSERT_TRUE(!next->bIsWall && Pathfinding::GetManhattenDistance(*at, *next) == 1);
        at = next;
      }
    }
  }
}

TEST_F(PathfindingTest, AWallFillsOnlyItsOwnCellAndTiesGoAlongXFirst) {
  EXPECT_THROW(grid.NodeFromWorldPoint({0, 0}), std::out_of_range);
  Block({0.5f, 0.5f, 0}, Vec3(1));
  // Covers the corner cells the path below runs through, but layer 4 is not in WallMask.
  Block({-5.5f, -3.5f, 0}, Vec3(3)).object().SetLayer(4);
  grid.Init();
  EXPECT_TRUE(grid.NodeArray[6][4].bIsWall);
  // The block's faces touch these cells exactly, and touching must not count as a wall.
  for (const Node* neighbour : grid.GetNeighboringNodes(grid.NodeArray[6][4])) {
    EXPECT_FALSE(neighbour->bIsWall);
  }
  // A point far outside is clamped to cell [0][0]. The way over [0][1] would be just as short, so
  // this pins down the tie.
  EXPECT_EQ(search.FindPath({-99, -99}, {-4.5f, -2.5f}),
            (std::vector{&grid.NodeArray[1][0], &grid.NodeArray[1][1]}));
}

TEST_F(PathfindingTest, TheTargetJumpsToWhatIsTouched) {
  At({2, 3, -10}).Add<Camera>().isMain = true;
  Block({0, 0, 1}, {40, 40, 2});
  auto& target = Make<MoveTarget>();
  target.hitLayers = LayerBit(0);
  Use<Touch>().Press(0, {270, 480});
  RunFrames();
  // Dragging on must not take the target along: the expected point still belongs to the press at
  // the screen's middle, where the ray meets the block's front face at z = 0.
  Use<Touch>().Move(0, {20, 20});
  RunFrames();
  EXPECT_VEC_NEAR(target.transform().Position(), Vec3(2, 3, 0), 1e-3f);
}

class GameGridTest : public EngineTest {
protected:
  GameGridTest() : board(Make<GameGrid>()) {
    board.upGrid = board.isTest = true;
    board.rowTemplate = {"Row", [](SceneObject& root) { root.Add<RowGrid>(); }};
    board.nodeBaseTemplate = {"Cell", [](SceneObject& root) {
                                auto& cell = root.Add<NodeGrid>();
                                const Builder face = Builder(root).WorldCanvas("Face", {100, 100}, 0.01f);
                                cell.spriteRenderer = face.Image("Sprite", kWhite);
                                cell.txtIndex = face.Text("Index", {});
                                cell.txtState = face.Text("State", {});
                              }};
  }

  GameGrid& board;
};

TEST_F(GameGridTest, LaysOutCentredCellsAndReplacesThemWhenBuiltAgain) {
  board.InitNormal(3, 4);
  // Four columns start at -(4 - 1) / 2 = -1.5 and three rows at -(3 - 1) / 2 = -1. GetPositionUp
  // leaves out the vertical shift, so row 2 gives 2.
  EXPECT_EQ(board.GetNodeFromMatrix(0, 0).GetPosition(), Vec3(-1.5f, -1, 0));
  EXPECT_EQ(board.GetPositionUp(3, 2), Vec3(1.5f, 2, 0));
  EXPECT_EQ(board.GetNodeFromMatrix(3, 2).txtIndex->Text(), "3:2");

  board.upGrid = false;
  board.InitNormal(2, 1);
  RunFrames();
  EXPECT_EQ(board.transform().ChildCount(), 2);
  // Row 1 lies 1 further down, and the shift of (2 - 1) / 2 is still downward: -1 - 0.5 = -1.5.
  EXPECT_EQ(board.GetNodeFromMatrix(0, 1).GetPosition(), Vec3(0, -1.5f, 0));

  board.gridInitType = GridInitType::OnCreate;
  board.InitNormal(5, 5);
  EXPECT_EQ(Logged("Grid only init when GridInitType == none"), 1);
  EXPECT_EQ(board.rows.size(), 2u);
  board.RemoveGrid();
  EXPECT_EQ(board.transform().ChildCount(), 0);
}

TEST_F(GameGridTest, LocksExactlyTheCellsThatExistOnABoardThatIsNotSquare) {
  board.InitNormal(2, 4);
  board.BlockNode(3, 1);
  // Row 2 doesn't exist here. The check on (1, 0) below shows that locking doesn't fall back to
  // row 0 as the look-ups do.
  board.BlockNode(1, 2);
  EXPECT_TRUE(board.IsBlock(3, 1));
  EXPECT_EQ(board.GetNodeFromMatrix(3, 1).txtState->Text(), "locked");
  EXPECT_FALSE(board.IsBlock(1, 0));

  board.InitNormal(4, 2);
  board.BlockNode(3, 1);
  EXPECT_FALSE(board.IsBlock(0, 1));
  EXPECT_EQ(Logged("Null: rows length = "), 2);
}

TEST_F(GameGridTest, LookUpsPastTheEndFallBackAndImpossibleOnesThrow) {
  // With no rows at all there is nothing to fall back to.
  EXPECT_THROW(board.GetRow(0), std::out_of_range);
  board.InitNormal(2, 2);
  auto& piece = Make<NodeBase>();
  board.SetNodeToMatrix(0, 0, piece);
  // Row 7 falls back to row 0 and then column 5 to cell 0, where the piece lies; the second
  // message therefore already says y:0.
  EXPECT_EQ(board.GetNodeBaseFromMatrix(5, 7).Get(), &piece);
  EXPECT_EQ(Logged("Null: rows length = 2y: 7"), 1);
  EXPECT_EQ(Logged("Node Base is Null, nodes length = 2 x: 5 y:0"), 1);
  EXPECT_THROW(board.IsBlock(-1, 0), std::out_of_range);
  EXPECT_THROW(board.BlockNode(0, -1), std::out_of_range);
}

}  // namespace
