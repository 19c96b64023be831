#pragma once
// What must hold whenever a move or a skill has settled and the game waits for
// a touch: every cell holds a panel at rest in its place, the values are in
// range, no skill looks selected when none is, and the position in the
// succession agrees with the enemy being fought.

#include <string>

class MapMgr;

namespace SettledInvariants {

// Empty when everything holds, otherwise the first broken rule.
std::string Check(const MapMgr& a_map);

}  // namespace SettledInvariants
