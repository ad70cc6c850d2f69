/*
 * Checks a sliding-tile puzzle by building boards of blocks in an empty scene and moving tiles
 * through their own move call. Each board is set up in full before one frame is run, because the
 * puzzle's start may shuffle it or report it solved. A counter on the fixture, fed by the solved
 * event, and the list of slot positions are reset with each new board. The tests then compare tile
 * positions, IDs, the activated flag and that counter.
 */
#include <gtest/gtest.h>

#include "interaction/Puzzle.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

constexpr float kSpacing = 0.3f;  // neighbours are 0.09 apart squared; diagonals 0.18

class PuzzleTest : public testing_support::EngineTest {
 protected:
  Scene* scene = nullptr;
  std::vector<Vector3> slots;  // local position of each slot
  int solvedEvents = 0;

  void SetUp() override { scene = &LoadScene("Puzzle", [](Scene&) {}); }

  // A `columns` x `rows` board; `placement[i]` is the slot tile i starts in. The last tile is the
  // empty slot. Start runs with the next frame.
  game::Puzzle& Build(int columns, int rows, const std::vector<int>& placement, bool randomize = false,
                      uint32_t seed = 1) {
    // Both are reset because a test may build several boards in its one scene; slots and
    // solvedEvents then describe the newest board.
    slots.clear();
    solvedEvents = 0;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) slots.push_back({c * kSpacing, r * kSpacing, 0});
    GameObject& board = scene->CreateObject("Board");
    board.transform().SetPosition({2, 1, 5});
    board.transform().SetLocalScale({10, 10, 10});  // neighbours are found in local units
    game::Puzzle& puzzle = board.AddComponent<game::Puzzle>();
    for (size_t i = 0; i < placement.size(); ++i) {
      GameObject& tile = scene->CreateObject("Tile" + std::to_string(i), board);
      // `placement` gives slots, not tiles: with {0, 1, 3, 2} tile 2 starts in slot 3 at (0.3,
      // 0.3) and the empty tile 3 in slot 2 at (0, 0.3).
      tile.transform().SetLocalPosition(slots[placement[i]]);
      game::PuzzleBlock& block = tile.AddComponent<game::PuzzleBlock>();
      block.puzzle = puzzle;
      // ID holds the slot a block is in now, while its index in `blocks` is the slot it belongs
      // in. A board counts as solved when the two agree for all blocks.
      block.ID = placement[i];
      puzzle.blocks.push_back(block);
    }
    puzzle.emptyPuzzle = puzzle.blocks.back();
    puzzle.randomize = randomize;
    puzzle.shuffleSeed = seed;
    puzzle.SolvedEvent.Add([this] { ++solvedEvents; });
    // The blocks, the seed and the event handler must be in place before this frame, since a board
    // that starts solved fires its event here.
    engine->Frame();
    return puzzle;
  }
  game::PuzzleBlock& Tile(game::Puzzle& puzzle, int i) { return *puzzle.blocks[i]; }
  // Every tile sits in the slot its ID names.
  void ExpectTilesInTheirSlots(game::Puzzle& puzzle) {
    std::vector<bool> used(slots.size());
    for (const auto& block : puzzle.blocks) {
      // These two asserts guard the index into `used` below. A failure leaves this helper, not the
      // test that called it.
      ASSERT_GE(block->ID, 0);
      ASSERT_LT(block->ID, int(slots.size()));
      EXPECT_FALSE(used[block->ID]) << "two tiles in slot " << block->ID;
      used[block->ID] = true;
      EXPECT_LT(Vector3::Distance(block->transform().localPosition(), slots[block->ID]), 1e-4f);
    }
  }
};

TEST_F(PuzzleTest, OnlyNeighboursOfTheEmptySlotMoveAndTheSolvedEventFiresOnce) {
  // Tile 2 and the empty slot (tile 3) swapped: one move from solved.
  game::Puzzle& puzzle = Build(2, 2, {0, 1, 3, 2});
  EXPECT_FALSE(puzzle.CheckBlocks());
  EXPECT_EQ(solvedEvents, 0);

  // Tile 1 is in slot 1 at (0.3, 0) and the gap in slot 2 at (0, 0.3), so their squared distance
  // is 0.18 and the move must be refused.
  Vector3 diagonal = Tile(puzzle, 1).transform().position();
  Tile(puzzle, 1).PuzzleMoveBlock();
  EXPECT_EQ(Tile(puzzle, 1).transform().position(), diagonal) << "a diagonal tile is no neighbour";
  EXPECT_EQ(Tile(puzzle, 1).ID, 1);

  Vector3 emptyAt = Tile(puzzle, 3).transform().position();
  Vector3 tileAt = Tile(puzzle, 2).transform().position();
  Tile(puzzle, 2).PuzzleMoveBlock();
  EXPECT_EQ(Tile(puzzle, 2).transform().position(), emptyAt) << "world positions are swapped";
  EXPECT_EQ(Tile(puzzle, 3).transform().position(), tileAt);
  EXPECT_TRUE(puzzle.CheckBlocks());
  EXPECT_TRUE(puzzle.activated);
  EXPECT_EQ(solvedEvents, 1);

  // Tile 2 is still next to the empty slot, so what holds it back here is the solved state, not
  // the distance.
  Tile(puzzle, 2).PuzzleMoveBlock();
  EXPECT_EQ(Tile(puzzle, 2).transform().position(), emptyAt) << "a solved puzzle no longer moves";
  EXPECT_EQ(solvedEvents, 1);
  puzzle.LoadState();
  EXPECT_EQ(solvedEvents, 2) << "loading a solved puzzle replays its event";
}

TEST_F(PuzzleTest, AnUnshuffledPuzzleFiresAtStartOnlyWhenItIsSolved) {
  game::Puzzle& solved = Build(2, 1, {0, 1});
  EXPECT_TRUE(solved.activated);
  EXPECT_EQ(solvedEvents, 1);
  game::Puzzle& open = Build(2, 1, {1, 0});
  EXPECT_FALSE(open.activated);
  EXPECT_EQ(solvedEvents, 0);
  open.LoadState();
  EXPECT_EQ(solvedEvents, 0);
}

TEST_F(PuzzleTest, TheStartShuffleKeepsTilesInSlotsAndASolvedEndFiresAtOnce) {
  int endedSolved = 0, endedOpen = 0;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Two slots: each attempt moves the tile or picks the empty slot itself.
    game::Puzzle& puzzle = Build(2, 1, {1, 0}, true, seed);
    ExpectTilesInTheirSlots(puzzle);
    EXPECT_EQ(puzzle.activated, puzzle.CheckBlocks());
    EXPECT_EQ(solvedEvents, puzzle.CheckBlocks() ? 1 : 0);
    (puzzle.CheckBlocks() ? endedSolved : endedOpen) += 1;
  }
  // Both outcomes must occur among the 16 seeds, or the checks in the loop would have covered just
  // one branch.
  EXPECT_GT(endedSolved, 0);
  EXPECT_GT(endedOpen, 0);

  // This start is one move from solved, with tile 7 in slot 8 and the gap in slot 7; the fixed
  // seed makes the shuffle repeatable.
  game::Puzzle& large = Build(3, 3, {0, 1, 2, 3, 4, 5, 6, 8, 7}, true, 99);
  ExpectTilesInTheirSlots(large);
  EXPECT_FALSE(large.CheckBlocks()) << "500 attempts leave a 3 x 3 board shuffled";
}

}  // namespace
