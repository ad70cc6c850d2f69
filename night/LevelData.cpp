/*
 * Looks up tasks by level and position, answering nullptr or 0 for indices outside the table.
 */
#include "night/LevelData.h"

namespace game {

const Tasks* Levelmanger::Find(int level, int task) const {
  if (level < 0 || level >= int(levelData.size())) return nullptr;
  const std::vector<Tasks>& tasks = levelData[level].tasks;
  return task >= 0 && task < int(tasks.size()) ? &tasks[task] : nullptr;
}

Tasks* Levelmanger::Find(int level, int task) {
  // The cast is allowed because this overload runs only on a non-const table.
  return const_cast<Tasks*>(static_cast<const Levelmanger*>(this)->Find(level, task));
}

int Levelmanger::TaskCount(int level) const {
  return level >= 0 && level < int(levelData.size()) ? int(levelData[level].tasks.size()) : 0;
}

}  // namespace game
