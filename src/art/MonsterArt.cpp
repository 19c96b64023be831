// Monster pictures by `ParamEnemy::eMonster` name. A picture shows what the
// player reads as the monster's name, so the ids whose name text names another
// creature (Cerberus, Mommy, Minotaur, Troll) are drawn as that creature.

#include <string>

#include "art/ArtFamilies.h"
#include "art/MonsterParts.h"

namespace art {
namespace {

using namespace toon;

struct MonsterEntry {
  const char* id;
  void (*draw)(Canvas&);
  Vec faceCenter;  // head-and-shoulders crop of the header face, design units
  float faceSize;
  Color backing;
};

const MonsterEntry kMonsters[] = {
    {"Slime", monster::Slime, {50, 62}, 62, Hex(0x7fd8ff)},
    {"Goblin", monster::Goblin, {50, 44}, 56, Hex(0xb8e07a)},
    {"Oak", monster::Orc, {50, 42}, 56, Hex(0xd0c07a)},
    {"Trent", monster::Treant, {50, 48}, 62, Hex(0x9ad07a)},
    {"Lizardman", monster::Lizardman, {50, 38}, 54, Hex(0x8ad8c0)},
    {"Skeleton", monster::Skeleton, {50, 38}, 52, Hex(0xc8c0e0)},
    {"Chimera", monster::Chimera, {50, 42}, 58, Hex(0xf0b870)},
    {"Gargoyle", monster::Gargoyle, {50, 38}, 56, Hex(0xb0b4d8)},
    {"Cerberus", monster::Mummy, {50, 36}, 50, Hex(0xe8d8a0)},
    {"Mommy", monster::Gryphon, {50, 42}, 56, Hex(0xa8c8f0)},
    {"Minotaur", monster::Cerberus, {50, 48}, 70, Hex(0xd08aa0)},
    {"Basilisk", monster::Basilisk, {50, 36}, 50, Hex(0xc8e070)},
    {"Troll", monster::Minotaur, {50, 34}, 56, Hex(0xe0a070)},
    {"Ghost", monster::Ghost, {50, 46}, 60, Hex(0x9aa8f0)},
    {"Dullahan", monster::Dullahan, {40, 52}, 56, Hex(0x8ab8c8)},
    {"Golem", monster::Golem, {50, 38}, 56, Hex(0xc8d0a0)},
    {"Cyclops", monster::Cyclops, {50, 30}, 56, Hex(0xffb870)},
    {"Medusa", monster::Medusa, {50, 30}, 60, Hex(0x9af0b0)},
    {"Behemoth", monster::Behemoth, {50, 40}, 64, Hex(0xc8a0f0)},
    {"Dragon", monster::Dragon, {50, 32}, 60, Hex(0xff9a6a)},
    {"Satan", monster::Satan, {50, 30}, 60, Hex(0x8a2a6a)},
};

void Face(Canvas& a_c, const MonsterEntry& a_m) {
  FitSquare(a_c);
  const Path badge = RoundRect(4, 4, 92, 92, 18);
  a_c.Fill(badge, Paint::Radial({50, 40}, 70, {{0, Lighter(a_m.backing, 0.45f)}, {1, Darker(a_m.backing, 0.3f)}}));
  a_c.PushClip(badge);
  a_c.Save();
  const float s = 92.0f / a_m.faceSize;
  a_c.Translate(50, 54);
  a_c.Scale(s, s);
  a_c.Translate(-a_m.faceCenter.x, -a_m.faceCenter.y);
  a_m.draw(a_c);
  a_c.Restore();
  a_c.PopClip();
  a_c.Stroke(badge, 4, kInk);
}

}  // namespace

void AddMonsterArt(SpriteTable& a_table) {
  for (const MonsterEntry& m : kMonsters) {
    a_table.Add(std::string("monster/") + m.id, [&m](Canvas& c) {
      FitSquare(c);
      m.draw(c);
    });
  }
  for (const MonsterEntry& m : kMonsters) {
    a_table.Add(std::string("monster_face/") + m.id, [&m](Canvas& c) { Face(c, m); });
  }
}

}  // namespace art
