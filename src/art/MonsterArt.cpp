// Monster pictures by `ParamEnemy::eMonster` name. A picture shows what the
// player reads as the monster's name, so the ids whose name text names another
// creature (Cerberus, Mommy, Minotaur, Troll) are drawn as that creature.

#include <algorithm>
#include <string>

#include "art/ArtFamilies.h"
#include "art/MonsterParts.h"

namespace art {
namespace {

using namespace toon;

struct MonsterEntry {
  const char* id;
  void (*draw)(Canvas&);
  Color backing;  // the header badge behind the monster
};

const MonsterEntry kMonsters[] = {
    {"Slime", monster::Slime, Hex(0x7fd8ff)},
    {"Goblin", monster::Goblin, Hex(0xb8e07a)},
    {"Oak", monster::Orc, Hex(0xd0c07a)},
    {"Trent", monster::Treant, Hex(0x9ad07a)},
    {"Lizardman", monster::Lizardman, Hex(0x8ad8c0)},
    {"Skeleton", monster::Skeleton, Hex(0xc8c0e0)},
    {"Chimera", monster::Chimera, Hex(0xf0b870)},
    {"Gargoyle", monster::Gargoyle, Hex(0xb0b4d8)},
    {"Cerberus", monster::Mummy, Hex(0xe8d8a0)},
    {"Mommy", monster::Gryphon, Hex(0xa8c8f0)},
    {"Minotaur", monster::Cerberus, Hex(0xd08aa0)},
    {"Basilisk", monster::Basilisk, Hex(0xc8e070)},
    {"Troll", monster::Minotaur, Hex(0xe0a070)},
    {"Ghost", monster::Ghost, Hex(0x9aa8f0)},
    {"Dullahan", monster::Dullahan, Hex(0x8ab8c8)},
    {"Golem", monster::Golem, Hex(0xc8d0a0)},
    {"Cyclops", monster::Cyclops, Hex(0xffb870)},
    {"Medusa", monster::Medusa, Hex(0x9af0b0)},
    {"Behemoth", monster::Behemoth, Hex(0xc8a0f0)},
    {"Dragon", monster::Dragon, Hex(0xff9a6a)},
    {"Satan", monster::Satan, Hex(0x8a2a6a)},
};

struct Bounds {
  float x0, y0, x1, y1;  // design units
};

// Where a monster's drawing lies, found by drawing it once, small, on a
// canvas wider than the design square: some reach a little past its edges
// (horns, wings, auras), and the header shows every part of them.
Bounds DrawnBounds(void (*a_draw)(Canvas&)) {
  constexpr int kSide = 112;
  constexpr float kFrom = -20, kSpan = 140;  // design units the canvas covers
  constexpr float kUnit = kSpan / kSide;
  Canvas c(kSide, kSide);
  c.Scale(1 / kUnit, 1 / kUnit);
  c.Translate(-kFrom, -kFrom);
  a_draw(c);
  const Image image = c.ToImage();
  int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (image.At(x, y)[3] > 16) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {0, 0, 100, 100};
  return {kFrom + x0 * kUnit, kFrom + y0 * kUnit, kFrom + (x1 + 1) * kUnit, kFrom + (y1 + 1) * kUnit};
}

// The header's picture: the whole monster on a badge, fitted inside its rim.
void Face(Canvas& a_c, const MonsterEntry& a_m) {
  FitSquare(a_c);
  const Path badge = RoundRect(4, 4, 92, 92, 18);
  a_c.Fill(badge, Paint::Radial({50, 40}, 70, {{0, Lighter(a_m.backing, 0.45f)}, {1, Darker(a_m.backing, 0.3f)}}));
  a_c.Stroke(badge, 4, kInk);
  constexpr float kInnerLeft = 11, kInnerTop = 10, kInnerSide = 78;
  const Bounds b = DrawnBounds(a_m.draw);
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  const float s = std::min(kInnerSide / w, kInnerSide / h);
  a_c.Save();
  a_c.Translate(kInnerLeft + (kInnerSide - w * s) / 2, kInnerTop + (kInnerSide - h * s) / 2);
  a_c.Scale(s, s);
  a_c.Translate(-b.x0, -b.y0);
  a_m.draw(a_c);
  a_c.Restore();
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
