#include "interaction/Puzzle.h"

#include <random>

#include "common/SceneRefs.h"

namespace game {

using namespace platform;

namespace {
constexpr int kShuffleAttempts = 500;
// Tiles closer than this (squared, in local units) count as neighbours.
constexpr float kNeighbourSquaredDistance = 0.1f;
}  // namespace

void Puzzle::Start() {
  if (randomize && !CheckBlocks()) Shuffle();
  // Also fires for tiles a saved game restored in solved order.
  if (CheckBlocks()) {
    SolvedEvent.Invoke();
    activated = true;
  }
}

void Puzzle::Shuffle() {
  if (blocks.empty()) return;
  std::mt19937 random(shuffleSeed);
  std::uniform_int_distribution<size_t> pick(0, blocks.size() - 1);
  for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
    PuzzleBlock* block = blocks[pick(random)].Get();
    if (block && IsNextToEmpty(*block)) SwapWithEmpty(*block);
  }
}

bool Puzzle::IsNextToEmpty(const PuzzleBlock& block) const {
  const PuzzleBlock* empty = emptyPuzzle.Get();
  if (!empty) {
    ReportMissing(*this, "emptyPuzzle");
    return false;
  }
  Vector3 offset = block.transform().localPosition() - empty->transform().localPosition();
  return Vector3::Dot(offset, offset) < kNeighbourSquaredDistance;
}

void Puzzle::SwapWithEmpty(PuzzleBlock& block) {
  PuzzleBlock& empty = *emptyPuzzle;
  std::swap(block.ID, empty.ID);
  Vector3 blockPosition = block.transform().position();
  block.transform().SetPosition(empty.transform().position());
  empty.transform().SetPosition(blockPosition);
}

bool Puzzle::CheckBlocks() const {
  for (size_t i = 0; i < blocks.size(); ++i) {
    const PuzzleBlock* block = blocks[i].Get();
    if (!block) {
      // A missing tile cannot be out of place; it must not keep the puzzle shut for good.
      ReportMissing(*this, "blocks");
      continue;
    }
    if (block->ID != int32_t(i)) return false;
  }
  return true;
}

void Puzzle::MovePuzzle(PuzzleBlock& block) {
  if (!activated && IsNextToEmpty(block)) SwapWithEmpty(block);
  FireIfSolved();
}

void Puzzle::FireIfSolved() {
  if (activated || !CheckBlocks()) return;
  SolvedEvent.Invoke();
  activated = true;
}

void Puzzle::LoadState() {
  if (activated) SolvedEvent.Invoke();
}

void PuzzleBlock::PuzzleMoveBlock() {
  if (Puzzle* owner = puzzle.Get())
    owner->MovePuzzle(*this);
  else
    ReportMissing(*this, "puzzle");
}

}  // namespace game
