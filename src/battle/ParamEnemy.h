#pragma once
// The monsters. Their balance table joins this class with the stage tables.

#include <cstdint>
#include <string_view>

class ParamEnemy {
 public:
  // Internal names only: the player reads each monster's name text, which for
  // a few ids names another creature.
  enum class eMonster : int32_t {
    Slime = 0,
    Goblin,
    Oak,
    Trent,
    Lizardman,
    Skeleton,
    Chimera,
    Gargoyle,
    Cerberus,
    Mommy,
    Minotaur,
    Basilisk,
    Troll,
    Ghost,
    Dullahan,
    Golem,
    Cyclops,
    Medusa,
    Behemoth,
    Dragon,
    Satan,
    Count,
  };

  // The enumerator's name ("Slime" ...), which also names the monster's pictures.
  static std::string_view MonsterName(eMonster a_monster);
};
