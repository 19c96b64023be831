/*
 * Finds a monster's name by using its enum value as the index, so the list must keep the enum's
 * order; a value past the end gives an empty view.
 */
#include "tables/ParamEnemy.h"

std::string_view ParamEnemy::MonsterName(eMonster a_monster) {
  static constexpr std::string_view kNames[] = {
      "Slime",    "Goblin",  "Oak",      "Trent",  "Lizardman", "Skeleton", "Chimera",
      "Gargoyle", "Cerberus", "Mommy",   "Minotaur", "Basilisk", "Troll",   "Ghost",
      "Dullahan", "Golem",   "Cyclops",  "Medusa", "Behemoth",  "Dragon",   "Satan"};
  const auto i = static_cast<size_t>(a_monster);
  return i < std::size(kNames) ? kNames[i] : std::string_view();
}
