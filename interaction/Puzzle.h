#pragma once
// A sliding-tile puzzle of PuzzleBlock tiles; fires its event list once when solved.
#include <cstdint>
#include <vector>

#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace game {

class PuzzleBlock;

class Puzzle : public platform::Component {
 public:
  platform::Ref<PuzzleBlock> emptyPuzzle;  // the tile standing for the empty slot
  std::vector<platform::Ref<PuzzleBlock>> blocks;
  platform::EventList SolvedEvent;
  bool randomize = false;
  bool activated = false;
  uint32_t shuffleSeed = 7391u;  // the start shuffle is the same on every run

  void Start() override;
  void MovePuzzle(PuzzleBlock& block);
  bool CheckBlocks() const;
  void LoadState();

 private:
  bool IsNextToEmpty(const PuzzleBlock& block) const;
  void SwapWithEmpty(PuzzleBlock& block);
  void Shuffle();
  void FireIfSolved();
};

class PuzzleBlock : public platform::Component {
 public:
  platform::Ref<Puzzle> puzzle;
  int32_t ID = 0;  // the slot the tile occupies now; tile i belongs in slot i

  void PuzzleMoveBlock();
};

}  // namespace game
