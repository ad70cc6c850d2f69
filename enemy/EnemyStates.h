#pragma once
// The enemy's states. The flags of Enemy (seePlayer, chasePlayer, searchPlayer, searchState,
// playerHidePlace, catchPlayerState) are what its routines read and write; EnemyState is what they
// add up to, one routine file each:
//   patrol          EnemyPatrol.cpp        random waypoints and the wait at each
//   investigate     EnemyInvestigate.cpp   a heard noise or a call: walk there and look around
//   chase           EnemyChase.cpp         sight, the chase and the wait after losing sight
//   search          EnemySearch.cpp        the walk to the last seen point and the look-around
//   checkHidePlace  EnemyHidePlaceCheck.cpp  the wait in front of the hiding place it was told about
//   catching        EnemyCatch.cpp         the turn, the strike, the attack on a bed or a chest
#include <cstdint>

namespace game {

enum class EnemyState : uint8_t { patrol, investigate, chase, search, checkHidePlace, catching };

// Where a search stands; the field commands show the numbers.
enum class SearchState : uint8_t { free = 0, lookingAround = 1, atHidePlace = 2 };

// The catch's steps.
enum class CatchState : uint8_t { none = 0, turning = 1, openStrike = 2, foundHidden = 3, bedStrike = 4 };

const char* EnemyStateName(EnemyState state);

}  // namespace game
